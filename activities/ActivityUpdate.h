// The platform's update of features, extended to what belongs to an activity without being owned by
// it: its resource requirements.

#pragma once

#include "platform/features/ZEMSpecObjectExt.h"

namespace zenthra {

/// The ZEMISpecObject of activities and organisational processes. The label is the display name,
/// and the removal of a component is announced.
class ZEM_EXPORT ZEMESpecUpdate : public ZEMSpecObjectExt {
  ZEM_COMPONENT(ZEMESpecUpdate);

 public:
  ZEMUnicodeString GetDisplayName() override;
  void SetDisplayName(const ZEMUnicodeString& name) override;
  void Remove(const ZEMBaseUnknown_var& component, int closing) override;
  int Update(ZEMBaseUnknown_var context) override;
  int Build() override;
  bool IsUpToDate(ZEMBaseUnknown_var context) override;
  void SetUpToDate(bool upToDate) override;

  /// Whether a father is removing the component now, and so has announced it.
  static bool IsRemoving(ObjectRef component);
};

/// The ZEMISpecUpdate of activities. It covers the specifications and the first requirement.
class ZEM_EXPORT ZEMEUpdateActivity : public ZEMSpecUpdateExt {
  ZEM_COMPONENT(ZEMEUpdateActivity);

 public:
  bool IsUpToDate(ZEMBaseUnknown_var context) override;
  void SetUpToDate(bool upToDate) override;

 private:
  ZEMISpecUpdate_var GetPhysicalRsRq() const;
};

}  // namespace zenthra
