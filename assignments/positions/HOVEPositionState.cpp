// A position as a 3D state, whose movable is its component.

#include "platform/process_interfaces/ZEMIPcsPosition.h"
#include "platform/process_interfaces/ZEMIQPFMovable.h"
#include "platform/products/HOVIState.h"
#include "platform/runtime/Binding.h"

namespace zenthra {

// Keeps no data: name and component are read from and written to the position at each call, so
// both interfaces show the same values.
class HOVEPositionState : public HOVIState {
  ZEM_COMPONENT(HOVEPositionState);

 public:
  HRESULT GetName(ZEMUnicodeString& oName) override { return Position()->GetPositionName(oName); }

  HRESULT SetName(const ZEMUnicodeString& name) override {
    Position()->SetPositionName(name);
    return S_OK;
  }

  // Whatever the reason for a missing component, the result is E_FAIL, and oMovable keeps its
  // former value.
  HRESULT GetMovable(ZEMBaseUnknown_var& oMovable) override {
    ZEMBaseUnknown_var component;
    Position()->GetComponent(Out(component));
    if (!component) return E_FAIL;
    oMovable = component;
    return S_OK;
  }

  // An object that is not a ZEMIQPFMovable arrives as null, which ZEMEPcsPosition::SetComponent
  // refuses with E_INVALIDARG. A component can thus be replaced this way but not cleared.
  HRESULT SetMovable(const ZEMBaseUnknown_var& movable) override {
    return Position()->SetComponent(As<ZEMIQPFMovable>(movable));
  }

  HRESULT Reserved21() override { return E_NOTIMPL; }
  HRESULT Reserved22() override { return E_NOTIMPL; }
  HRESULT Reserved23(const ZEMBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT Reserved24() override { return E_NOTIMPL; }

 private:
  ZEMIPcsPosition_var Position() { return this; }
};

ZEM_IMPLEMENT(HOVEPositionState, DirectExtension, HOVIState, "QPFPosition");
ZEM_BOA(HOVIState, HOVEPositionState);

}  // namespace zenthra
