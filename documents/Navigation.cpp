/*
 * Replaces entries of the caller's list in place, asking the navigation item found for the class
 * of each object.
 */
#include "documents/Navigation.h"

#include "documents/ZEMQPFProcessDocument.h"
#include "platform/frame/ZEMINavigateItem.h"

namespace zenthra {

HRESULT GetItemForNavigation(const ZEMUnicodeString& contextName,
                             ZEMListValZEMBaseUnknown_var* ioObjects) {
  // Positions start at 1. A null list ends the loop before its size is read.
  for (int position = 1; ioObjects && position <= ioObjects->Size(); ++position) {
    const ZEMBaseUnknown_var object = (*ioObjects)[position];
    if (!object) continue;
    const ZEMINavigateItem_var item =
        ZEMQPFProcessDocument::GetTypeNavigateItem(object->GetMetaObject());
    ZEMBaseUnknown_var shown;
    // Any other result, S_FALSE included, leaves the entry as it was.
    if (item && item->GetObjectToShow(object->IsA(), object, contextName, shown) == S_OK) {
      ioObjects->Replace(position, shown);
    }
  }
  return S_OK;
}

}  // namespace zenthra
