// Catalog documents ("*.catalog"): named descriptions of objects that live in other documents.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

class ZEMDocument;
ZEM_DECLARE_HANDLE(ZEMICatalogDescription);

/// The late type of a catalog's root container, whose members are the descriptions.
inline constexpr const char* kCatalogContainer = "catalogContainer";

class ZEMICatalogDescription : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMICatalogDescription, ZEMBaseUnknown);

 public:
  virtual ZEMUnicodeString GetName() = 0;

  /// The feature or the document that is described, loaded if need be. Empty when there is none.
  virtual ZEMBaseUnknown_var GetObject() = 0;
};

/// Appends a description of a feature, a document or nothing. Empty when `catalog` is no catalog.
ZEM_EXPORT ZEMICatalogDescription_var AddCatalogDescription(ZEMDocument& catalog,
                                                            const ZEMUnicodeString& name,
                                                            ObjectRef described);

}  // namespace zenthra
