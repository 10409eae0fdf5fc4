/*
 * Reads and writes a time constraint between two activities, stored as a feature with a master, a
 * slave and an integer type. At goes from an activity to its constraints through the features that
 * point to it, and takes only those with both ends set and a holder. The getters and setters of
 * the interface work on the same three attributes as the accessors that At uses.
 */
#include "timing/ZEMEPcsTimeCst.h"

#include "platform/runtime/Binding.h"
#include "timing/ZEMKeySetZEMPCSTimeConstraint.h"

namespace zenthra {
namespace {

constexpr auto kMaster = ZEMKeySetZEMPCSTimeConstraint::GetKeyZEMPCSTIMECST_Master;
constexpr auto kSlave = ZEMKeySetZEMPCSTimeConstraint::GetKeyZEMPCSTIMECST_Slave;
constexpr auto kType = ZEMKeySetZEMPCSTimeConstraint::GetKeyZEMPCSTIMECST_Type;

HRESULT GetEnd(ZEMSpecObject* end, ZEMBaseUnknown** oActivity) {
  return QueryIntoOrFail(end, oActivity);
}

// What is not a ZEMILinkableObject is refused before the attribute is written, so the end stays as
// it was.
HRESULT SetEnd(ZEMSpecObject& constraint, Attribute end, ObjectRef activity) {
  return Answers<ZEMILinkableObject>(activity) && constraint.SetSpecObject(end, activity)
             ? S_OK
             : E_INVALIDARG;
}

}  // namespace

ZEM_IMPLEMENT(ZEMEPcsTimeCst, DirectCodeExtension, ZEMIPcsTimeCst, "ZEMPCSTIMECST");
ZEM_BOA(ZEMIPcsTimeCst, ZEMEPcsTimeCst);

// Null when the feature is no time constraint, or when another class implements the interface for
// it.
ZEMEPcsTimeCst* ZEMEPcsTimeCst::Of(ObjectRef feature) {
  return dynamic_cast<ZEMEPcsTimeCst*>(As<ZEMIPcsTimeCst>(feature));
}

std::vector<ZEMEPcsTimeCst*> ZEMEPcsTimeCst::At(ObjectRef activity, int type) {
  std::vector<ZEMEPcsTimeCst*> constraints;
  const auto* feature = As<ZEMSpecObject>(activity);
  for (const ZEMBaseUnknown_var& pointing : feature ? feature->ListPointing() : ObjectList()) {
    ZEMEPcsTimeCst* each = Of(pointing);
    // Other features may point to an activity too, so each is tested. A constraint with only one
    // end set, or in no extension's list, does not count.
    if (each && each->Type() == type && each->Master() && each->Slave() && each->Holder()) {
      constraints.push_back(each);
    }
  }
  return constraints;
}

ZEMSpecObject* ZEMEPcsTimeCst::Master() const { return FeatureOf(this).GetSpecObject(kMaster); }

ZEMSpecObject* ZEMEPcsTimeCst::Slave() const { return FeatureOf(this).GetSpecObject(kSlave); }

int ZEMEPcsTimeCst::Type() const { return FeatureOf(this).GetInteger(kType); }

// The feature that lists this constraint among its relations. Null once no list has it, and At
// then ignores the constraint.
ZEMSpecObject* ZEMEPcsTimeCst::Holder() const {
  return FeatureOf(this).FirstPointing(
      ZEMKeySetZEMPCSTimeConstraint::GetKeyZEMPCSTIMECSTEXT_Relations);
}

HRESULT ZEMEPcsTimeCst::GetMaster(ZEMBaseUnknown** oActivity) {
  return GetEnd(Master(), oActivity);
}

HRESULT ZEMEPcsTimeCst::SetMaster(ZEMBaseUnknown* activity) {
  return SetEnd(FeatureOf(this), kMaster, activity);
}

HRESULT ZEMEPcsTimeCst::GetSlave(ZEMBaseUnknown** oActivity) { return GetEnd(Slave(), oActivity); }

HRESULT ZEMEPcsTimeCst::SetSlave(ZEMBaseUnknown* activity) {
  return SetEnd(FeatureOf(this), kSlave, activity);
}

HRESULT ZEMEPcsTimeCst::GetType(int* oType) {
  if (!oType) return E_INVALIDARG;
  *oType = Type();
  return S_OK;
}

HRESULT ZEMEPcsTimeCst::SetType(int type) {
  if (IsExpired()) return E_INVALIDARG;
  FeatureOf(this).SetInteger(kType, type);
  return S_OK;
}

}  // namespace zenthra
