// The extension feature that lists the time constraints of a document, and its container.

#pragma once

#include "platform/process_interfaces/ZEMIPcsTimeCstExt.h"
#include "timing/ZEMEPcsTimeCst.h"

namespace zenthra {

class ZEMEPcsTimeCstExt : public ZEMIPcsTimeCstExt {
  ZEM_COMPONENT(ZEMEPcsTimeCstExt);

 public:
  /// That of the activity's document, made with its container on first use. Null when the activity
  /// is gone, or the document has no root to extend.
  static ZEMEPcsTimeCstExt* For(ObjectRef activity);

  HRESULT GetNumberOfConstraints(int* oCount) override;
  HRESULT GetConstraints(ObjectList** oConstraints) override;
  HRESULT CreateConstraint(ZEMBaseUnknown* master, ZEMBaseUnknown* slave, int type,
                           int position) override;
  HRESULT RemoveConstraint(int index) override;
  HRESULT FindConstraint(ZEMBaseUnknown* master, ZEMBaseUnknown* slave, int type,
                         int* oIndex) override;

  /// The same without positions, which take a walk of the list to tell.
  ZEMEPcsTimeCst* Between(ObjectRef one, ObjectRef other, int type) const;
  HRESULT Remove(ZEMEPcsTimeCst& constraint);
};

}  // namespace zenthra
