// A time constraint.

#pragma once

#include <vector>

#include "platform/features/ZEMSpecObject.h"
#include "platform/process_interfaces/ZEMIPcsTimeCst.h"

namespace zenthra {

class ZEMEPcsTimeCst : public ZEMIPcsTimeCst {
  ZEM_COMPONENT(ZEMEPcsTimeCst);

 public:
  /// The constraints of that type between the activity and another, oldest first. They outlive
  /// their activities: those that have lost an end are left out, as are those being removed.
  static std::vector<ZEMEPcsTimeCst*> At(ObjectRef activity, int type);

  /// The constraint that a feature is, or null.
  static ZEMEPcsTimeCst* Of(ObjectRef feature);

  HRESULT GetMaster(ZEMBaseUnknown** oActivity) override;
  HRESULT SetMaster(ZEMBaseUnknown* activity) override;
  HRESULT GetSlave(ZEMBaseUnknown** oActivity) override;
  HRESULT SetSlave(ZEMBaseUnknown* activity) override;
  HRESULT GetType(int* oType) override;
  HRESULT SetType(int type) override;

  ZEMSpecObject* Master() const;
  ZEMSpecObject* Slave() const;
  ZEMSpecObject* OtherEnd(ObjectRef end) const {
    return Master() == end.get() ? Slave() : Master();
  }
  int Type() const;
  /// The extension that lists it, or null.
  ZEMSpecObject* Holder() const;
};

}  // namespace zenthra
