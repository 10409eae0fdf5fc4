/*
 * Keeps the sub-states of a position in memory, and lists the named states of a product. The
 * sub-states are a member of the extension, which takes no new ones once it has expired and drops
 * them at any change of the component state. The search starts at the product and goes through
 * what points at it.
 */
#include "platform/products/HOVIState.h"

#include "platform/features/ZEMSpecObject.h"
#include "platform/runtime/Binding.h"

namespace zenthra {

class PositionSubStatesExt : public HOVIStateMgt {
  ZEM_COMPONENT(PositionSubStatesExt);

 public:
  ObjectList* GetSubStates() override { return _states.empty() ? nullptr : HandOut(_states); }
  void SetSubStates(const ObjectList& states) override {
    if (!IsExpired()) _states = states;
  }

  HRESULT ChangeComponentState(ComponentState) override {
    _states.RemoveAll();
    return S_OK;
  }

 private:
  ObjectList _states;
};

ZEM_IMPLEMENT(PositionSubStatesExt, DirectExtension, HOVIStateMgt, "QPFPosition");
ZEM_BOA(HOVIStateMgt, PositionSubStatesExt);

HRESULT HOVFactoryOnState::GetListOfAllNamedStates(ObjectRef product, ObjectList& oStates) const {
  // Emptied before the arguments are checked, so that a caller who gets E_INVALIDARG is not left
  // with the result of an earlier call.
  oStates.RemoveAll();
  const ZEMSpecObject* feature = As<ZEMSpecObject>(product);
  if (!feature || !_document) return E_INVALIDARG;
  for (const auto& state : Answering<HOVIState>(feature->ListPointing())) {
    ZEMUnicodeString name;
    state->GetName(name);
    if (!name.empty() && FeatureOf(state).GetDocument() == _document) oStates.Append(state);
  }
  return S_OK;
}

}  // namespace zenthra
