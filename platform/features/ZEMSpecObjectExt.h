// The bases of extensions that override some of a feature's standard behaviour. What they leave
// alone reaches the feature itself, not the interface again.

#pragma once

#include "platform/features/ZEMSpecObject.h"

namespace zenthra {

class FeatureFace : public ZEMISpecObject {
 protected:
  ZEMSpecObject& Target() const { return FeatureOf(this); }
};

class ZEM_EXPORT ZEMSpecObjectExt : public Forwarder<ZEMISpecObject, FeatureFace> {
  ZEM_COMPONENT(ZEMSpecObjectExt);

 public:
  virtual void remove(int closing) { Feature().remove(closing); }

 protected:
  ZEMSpecObject& Feature() const { return Target(); }
};

class ZEM_EXPORT ZEMSpecLifeCycleObjectExt : public LifeCycleObject {
  ZEM_COMPONENT(ZEMSpecLifeCycleObjectExt);

 public:
  void remove(int closing) override { FeatureOf(this).remove(closing); }
};

/// Also the ZEMISpecUpdate of every feature that has no other.
class ZEM_EXPORT ZEMSpecUpdateExt : public ZEMISpecUpdate {
  ZEM_COMPONENT(ZEMSpecUpdateExt);

 public:
  int Update(ZEMBaseUnknown_var context) override { return FeatureOf(this).Update(context); }
  bool IsUpToDate(ZEMBaseUnknown_var) override { return FeatureOf(this).IsUpToDate(); }
  void SetUpToDate(bool upToDate) override { FeatureOf(this).SetUpToDate(upToDate); }
  int GetUpdateStamp() override { return FeatureOf(this).GetTimeStamp(); }
  bool IsInactive() override { return IsExpired(); }
};

}  // namespace zenthra
