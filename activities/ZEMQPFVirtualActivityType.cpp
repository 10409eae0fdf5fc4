/*
 * Answers the questions put to an activity type on behalf of the activity it holds. Methods that
 * go through OwnType query that activity anew on each call and forward to it when it is a type
 * itself; otherwise they fall back on the name or container given at construction, or on an empty
 * or failing answer. The remaining ones ask the activity directly, whether it is a type or not.
 */
#include "activities/ZEMQPFVirtualActivityType.h"

#include "foundation/interfaces/ZEMIQPFWhere.h"
#include "platform/runtime/Binding.h"

namespace zenthra {

ZEM_IMPLEMENT(ZEMQPFVirtualActivityType, Component, ZEMBaseUnknown);
ZEM_TIE(ZEMIQPFActivityType, ZEMQPFVirtualActivityType);
ZEM_TIE(ZEMIQPFWhere, ZEMQPFVirtualActivityType);

ZEMUnicodeString ZEMQPFVirtualActivityType::GetType() {
  return OwnType() ? OwnType()->GetType() : _name;
}

ZEMIQPFActivityType_var ZEMQPFVirtualActivityType::GetSuperType() {
  if (OwnType()) return OwnType()->GetSuperType();
  // The start-up that is found first serves all, for as long as it exists.
  static Weak<ZEMIQPFActivityType> shSuperType;
  auto* feature = As<ZEMSpecObject>(_activity);
  // The weak reference does not keep the start-up alive; once it is gone, the next activity that
  // is a feature supplies another. An activity that is no feature still gets the one found through
  // an earlier activity.
  if (!shSuperType && feature) shSuperType = Weak<ZEMIQPFActivityType>(feature->GetStartUp());
  return shSuperType.Lock();
}

HRESULT ZEMQPFVirtualActivityType::GetSuperActivityType(ZEMIQPFActivityType** oType) {
  return OwnType() ? OwnType()->GetSuperActivityType(oType) : E_FAIL;
}

ObjectList* ZEMQPFVirtualActivityType::GetSubType(const ZEMIQPFAbstractActivity_var& activity,
                                                  int depth) {
  return OwnType() ? OwnType()->GetSubType(activity, depth) : HandOut(ObjectList());
}

bool ZEMQPFVirtualActivityType::IsSubTypeOf(const ZEMUnicodeString& name) {
  return _activity && _activity->IsSubTypeOf(name);
}

TextList* ZEMQPFVirtualActivityType::GetAttrList() {
  return _activity ? _activity->GetAttrList() : HandOut(TextList());
}

ZEMUnicodeString ZEMQPFVirtualActivityType::GetIcon() {
  return _activity ? _activity->GetRepresentation() : ZEMUnicodeString();
}

TextList* ZEMQPFVirtualActivityType::GetAuthorizedItemList() {
  return OwnType() ? OwnType()->GetAuthorizedItemList() : HandOut(TextList());
}

TextList* ZEMQPFVirtualActivityType::GetAuthorizedChildrenList() {
  return OwnType() ? OwnType()->GetAuthorizedChildrenList() : HandOut(TextList());
}

// Without a type of its own to ask, holding an activity is enough.
bool ZEMQPFVirtualActivityType::IsInstanciable() {
  return OwnType() ? OwnType()->IsInstanciable() : static_cast<bool>(_activity);
}

char16_t* ZEMQPFVirtualActivityType::GetOperatorLabel() {
  return _activity ? _activity->GetOperatorLabel() : nullptr;
}

HRESULT ZEMQPFVirtualActivityType::GetContainer(ZEMIContainer** ioContainer) {
  if (!ioContainer) return E_FAIL;
  if (OwnType()) return ZEMIQPFWhere_var(_activity)->GetContainer(ioContainer);
  // Takes over the reference that the caller's pointer held and drops it on return, after the new
  // container is written. The pointer must therefore be null or a valid reference on entry, never
  // uninitialised.
  const ZEMIContainer_var former = Adopt(*ioContainer);
  return QueryIntoOrFail(_container, ioContainer);
}

}  // namespace zenthra
