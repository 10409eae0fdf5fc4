// An activity specification: what an activity works on, and how.

#include "activities/ZEMQPFVirtualItem.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "platform/features/ZEMSpecObjectExt.h"
#include "platform/knowledge/ZEMIKvoParm.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFActivitySpecification.h"
#include "platform/process_interfaces/ZEMIQPFItem.h"
#include "platform/process_interfaces/ZEMIQPFProductIO.h"
#include "platform/runtime/Binding.h"

namespace zenthra {

// Reads and writes the attributes of the specification feature directly. The only state of its own
// is the virtual item, which SetItem and a change of component state drop.
class ZEMQPFActivitySpecificationExt : public ZEMSpecObjectExt {
  ZEM_COMPONENT(ZEMQPFActivitySpecificationExt);

 public:
  ZEMIKvoParm_var GetTargetState() {
    return Feature().GetSpecObject(Keys::GetKeyActivitySpecificationTargetState);
  }
  // The activity is not stored in an attribute: it is the feature to which the specification
  // belongs.
  ZEMIQPFActivity_var GetActivity() { return Feature().Father(); }

  ZEMIQPFItem_var GetItem();
  void SetItem(const ZEMIQPFItem_var& item);
  HRESULT SetIsItemFirstUse(bool firstUse);
  HRESULT GetIsItemFirstUse(bool* oFirstUse);
  HRESULT SetOperator(const ZEMUnicodeString& text);
  HRESULT GetOperator(ZEMUnicodeString& oText);

  // Any change of state drops the virtual item, whatever its kind. The next GetItem makes a new
  // one, so an item obtained before the change no longer compares equal.
  HRESULT ChangeComponentState(ComponentState) override {
    _virtualItem = nullptr;
    return S_OK;
  }

 private:
  ZEMIQPFItem_var ItemOfInput(const ZEMSpecObject* input);

  /// Stands for the activity whose result the input carries. It is kept so that callers can
  /// compare the items of two calls.
  ZEMIQPFItem_var _virtualItem;
};

ZEM_IMPLEMENT(ZEMQPFActivitySpecificationExt, Extension, ZEMBaseUnknown, "ActivitySpecification");
ZEM_TIE(ZEMIQPFActivitySpecification, ZEMQPFActivitySpecificationExt);
ZEM_TIE(ZEMISpecObject, ZEMQPFActivitySpecificationExt);

// The first attribute with a value decides, in the order input, item, WorkingOnSpec. If its object
// cannot be found the answer is null, and the later attributes are not tried. The services for
// broken links depend on this null to recognise a lost item.
ZEMIQPFItem_var ZEMQPFActivitySpecificationExt::GetItem() {
  const ZEMSpecObject& feature = Feature();
  if (feature.HasValue(Keys::GetKeyActivitySpecificationWorkingOnInput)) {
    return ItemOfInput(feature.GetSpecObject(Keys::GetKeyActivitySpecificationWorkingOnInput));
  }
  if (feature.HasValue(Keys::GetKeyActivitySpecificationWorkingOn)) {
    return feature.GetSpecObject(Keys::GetKeyActivitySpecificationWorkingOn);
  }
  return feature.GetSpecObject(Keys::GetKeyActivitySpecificationWorkingOnSpec);
}

ZEMIQPFItem_var ZEMQPFActivitySpecificationExt::ItemOfInput(const ZEMSpecObject* input) {
  const ZEMSpecObject* carried =
      input ? input->GetSpecObject(Keys::GetKeyProductIOProdInst) : nullptr;
  // An input that is gone and an input that carries nothing give the same answer, no item.
  if (!carried) return nullptr;
  const ZEMIQPFActivity_var activity = carried;
  // What the input carries is no activity, so the input is asked for its item itself.
  if (!activity) return ZEMIQPFProductIO_var(input)->GetItem();
  if (!_virtualItem) _virtualItem = Make<ZEMQPFVirtualItem>(activity);
  return _virtualItem;
}

void ZEMQPFActivitySpecificationExt::SetItem(const ZEMIQPFItem_var& item) {
  _virtualItem = nullptr;
  // A null item leaves the attribute as it was. Only WorkingOn is written, so an input that has a
  // value still decides what GetItem returns.
  if (item) Feature().SetSpecObject(Keys::GetKeyActivitySpecificationWorkingOn, item);
}

HRESULT ZEMQPFActivitySpecificationExt::SetIsItemFirstUse(bool firstUse) {
  if (IsExpired()) return E_FAIL;
  Feature().SetBoolean(Keys::GetKeyActivitySpecificationIsItemFirstUse, firstUse);
  return S_OK;
}

HRESULT ZEMQPFActivitySpecificationExt::GetIsItemFirstUse(bool* oFirstUse) {
  if (!oFirstUse) return E_INVALIDARG;
  *oFirstUse = Feature().GetBoolean(Keys::GetKeyActivitySpecificationIsItemFirstUse);
  // Reading an attribute that was never set reports false with E_FAIL and also writes false. The
  // first call therefore changes the feature, and a second one finds the value and returns S_OK.
  if (Feature().HasValue(Keys::GetKeyActivitySpecificationIsItemFirstUse)) return S_OK;
  SetIsItemFirstUse(false);
  return E_FAIL;
}

HRESULT ZEMQPFActivitySpecificationExt::SetOperator(const ZEMUnicodeString& text) {
  if (IsExpired()) return E_FAIL;
  Feature().SetString(Keys::GetKeyActivitySpecificationOperator, text);
  return S_OK;
}

HRESULT ZEMQPFActivitySpecificationExt::GetOperator(ZEMUnicodeString& oText) {
  // Unlike the first use flag, a missing operator is not filled in, and the caller's text stays
  // untouched.
  if (!Feature().HasValue(Keys::GetKeyActivitySpecificationOperator)) return E_FAIL;
  oText = Feature().GetString(Keys::GetKeyActivitySpecificationOperator);
  return S_OK;
}

}  // namespace zenthra
