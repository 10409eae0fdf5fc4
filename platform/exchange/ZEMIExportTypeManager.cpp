#include "platform/exchange/ZEMIExportTypeManager.h"

#include <string>

#include "platform/runtime/ZEMObject.h"

namespace zenthra {

ZEMIExportTypeManager_var FindExportType(std::string_view documentType, std::string_view format) {
  const std::string lateType = std::string(documentType) + "_" + std::string(format);
  if (!QueryMetaObject(lateType)) return nullptr;
  return Adopt<ZEMBaseUnknown>(new ZEMObject(lateType));
}

}  // namespace zenthra
