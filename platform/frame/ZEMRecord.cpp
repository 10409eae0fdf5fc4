#include "platform/frame/ZEMRecord.h"

namespace zenthra {

ZEMRecord* ZEMRecord::GetMain() {
  static ZEMRecord journal;
  return &journal;
}

}  // namespace zenthra
