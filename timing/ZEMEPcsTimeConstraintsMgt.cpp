// The time constraints of a physical activity.

#include "platform/process_interfaces/ZEMIPcsTimeConstraintsMgt.h"
#include "platform/runtime/Binding.h"
#include "timing/ZEMEPcsTimeCstExt.h"

namespace zenthra {

// Sees each constraint from the activity it extends, which may be the master or the slave. It
// keeps nothing itself: ZEMEPcsTimeCst finds the constraints, and ZEMEPcsTimeCstExt creates and
// removes them.
class ZEMEPcsTimeConstraintsMgt : public ZEMIPcsTimeConstraintsMgt {
  ZEM_COMPONENT(ZEMEPcsTimeConstraintsMgt);

 public:
  HRESULT AddTimeConstraint(ZEMBaseUnknown* other, const int* type) override {
    if (!other || !type) return E_FAIL;
    // Two activities may have one constraint of each type. OtherEnds finds it whichever of them is
    // the master, so asking from the other side does not add a second.
    if (OtherEnds(*type).Contains(other)) return E_INVALIDARG;
    ZEMEPcsTimeCstExt* extension = ExtensionTowards(*other);
    return extension ? extension->CreateConstraint(GetImpl(), other, *type, 0) : E_INVALIDARG;
  }

  HRESULT RemoveTimeConstraint(ZEMBaseUnknown* other, const int* type) override {
    if (!other || !type) return E_FAIL;
    ZEMEPcsTimeCstExt* extension = ExtensionTowards(*other);
    if (!extension) return E_INVALIDARG;
    ZEMEPcsTimeCst* constraint = extension->Between(this, other, *type);
    // S_FALSE tells that there was no constraint of this type to remove; E_INVALIDARG above tells
    // that there was no extension to search.
    return constraint ? extension->Remove(*constraint) : S_FALSE;
  }

  HRESULT GetTimeConstraints(ObjectList** ioOthers, const int* type) override {
    const ObjectList others = type ? OtherEnds(*type) : ObjectList();
    // A missing type and an activity without constraints of that type end alike in E_FAIL, with
    // the caller's list untouched.
    if (!ioOthers || others.empty()) return E_FAIL;
    ListAt(ioOthers).AppendAll(others);
    return S_OK;
  }

  HRESULT HasTimeConstraint(ZEMBaseUnknown* other, const int* type, int* oFound) override {
    if (!other || !type || !oFound) return E_FAIL;
    const ZEMEPcsTimeCstExt* extension = ExtensionTowards(*other);
    if (!extension) return E_INVALIDARG;
    if (const ZEMEPcsTimeCst* constraint = extension->Between(this, other, *type)) {
      *oFound = IsEqual(constraint->Master()) ? Master : Slave;
    }
    return S_FALSE;
  }

 private:
  /// Null for the activity itself, which cannot be tied to.
  ZEMEPcsTimeCstExt* ExtensionTowards(const ZEMBaseUnknown& other) const {
    return IsEqual(&other) ? nullptr : ZEMEPcsTimeCstExt::For(this);
  }

  ObjectList OtherEnds(int type) const {
    ObjectList others;
    // At leaves out constraints that lack an end, so there is a second activity to ask for here.
    for (const auto* each : ZEMEPcsTimeCst::At(this, type)) others.Append(each->OtherEnd(this));
    return others;
  }
};

ZEM_IMPLEMENT(ZEMEPcsTimeConstraintsMgt, DirectCodeExtension, ZEMIPcsTimeConstraintsMgt,
              "PhysicalActivity");
ZEM_BOA(ZEMIPcsTimeConstraintsMgt, ZEMEPcsTimeConstraintsMgt);

}  // namespace zenthra
