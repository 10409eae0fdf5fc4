// The extension through which scripts set the user attributes of an activity.

#include "platform/process_interfaces/ZEMIAActivityAttributes.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/runtime/ZEMObject.h"
#include "platform/scripting/ZEMIVBExtension.h"
#include "scripting/ZEMActivityImpl.h"

namespace zenthra {
namespace {

/// A real number is none: scripts can read a real attribute, but not set it.
std::optional<CORBAAny> AttributeValueIn(const VARIANT& value) {
  if (const std::optional<int> number = value.AsInteger()) return *number;
  if (const auto* text = value.GetIf<ZEMUnicodeString>()) return *text;
  return std::nullopt;
}

}  // namespace

class ZEMActivityAttributesImpl : public ZEMBaseObject {
  ZEM_COMPONENT(ZEMActivityAttributesImpl);

 public:
  HRESULT CreateInstance(void** oObject) {
    *oObject = CreateItself();
    return S_OK;
  }

  HRESULT GetObjectExtension(ZEMBaseUnknown* object, ZEMBaseDispatch*& oExtension) {
    if (object) _activity = object;
    return HandOutAs<ZEMIAActivityAttributes>(this, oExtension);
  }

  HRESULT get_AttrCount(int& oCount) {
    return _activity ? _activity->get_AttrCount(oCount) : kDoesNotApply;
  }

  HRESULT GetAttrValue(const VARIANT& key, VARIANT& oValue) {
    return _activity ? _activity->AttrValue(key, oValue) : kDoesNotApply;
  }

  HRESULT SetAttrValue(const VARIANT& key, const VARIANT& value) {
    if (!IsPhysicalForScripts(_activity)) return kDoesNotApply;
    if (!IsAlive(_activity)) return E_FAIL;
    const ZEMIQPFActivity_var activity = _activity;
    const std::optional<ZEMUnicodeString> name = UserAttributeName(*activity, key);
    const std::optional<CORBAAny> newValue = AttributeValueIn(value);
    if (!name || !newValue) return E_INVALIDARG;
    activity->SetAttributeValue(*name, *newValue);
    return S_OK;
  }

 private:
  ZEMIAActivity_var _activity;
};

ZEM_IMPLEMENT(ZEMActivityAttributesImpl, Component, ZEMBaseUnknown);
ZEM_SCRIPT_TIE(ZEMIAActivityAttributes, ZEMActivityAttributesImpl);
ZEM_TIE(ZEMICreateInstance, ZEMActivityAttributesImpl);
ZEM_TIE(ZEMIVBExtension, ZEMActivityAttributesImpl);

}  // namespace zenthra
