// The begin states, the end states and the 3D context of an activity: three lists of features, each
// change of which is announced.

#include "foundation/Notify.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "platform/features/ZEMSpecObject.h"
#include "platform/process_interfaces/ZEMIQPF3DStateCondition.h"
#include "platform/process_interfaces/ZEMIQPFActivity3DContext.h"
#include "platform/runtime/Binding.h"

namespace zenthra {
namespace {

/// Every operation fails on a list that the activity does not have.
class FeatureList {
 public:
  // Keeps a reference to the activity's feature and owns nothing, so an instance is made for a
  // single call and not stored.
  FeatureList(ObjectRef activity, Attribute list) : _activity(FeatureOf(activity)), _list(list) {}

  bool Exists() const { return _activity.HasAttribute(_list); }

  // A refused append changes nothing and is not announced.
  HRESULT Add(ObjectRef object) { return _activity.Append(_list, object) ? Announce() : E_FAIL; }

  HRESULT Remove(ObjectRef object) {
    if (!Exists() || !Answers<ZEMSpecObject>(object)) return E_FAIL;
    _activity.RemoveElement(_list, object);
    return Announce();
  }

  // A list that exists but is already empty is announced too.
  HRESULT Empty() {
    if (!Exists()) return E_FAIL;
    _activity.EmptyList(_list);
    return Announce();
  }

  // Adds to what the caller's list already holds and leaves out entries that do not answer as
  // features. GetStates empties the list first; Get3DContexts does not, so contexts of several
  // activities can be gathered in one list.
  HRESULT AppendTo(ObjectList& ioObjects) const {
    if (!Exists()) return E_FAIL;
    ioObjects.AppendAll(Answering<ZEMSpecObject>(_activity.GetListOfObjects(_list)));
    return S_OK;
  }

 private:
  // Called after the change, so that whoever is notified finds the list in its new state.
  HRESULT Announce() {
    Notify(QPFActivityModified, &_activity);
    return S_OK;
  }

  ZEMSpecObject& _activity;
  Attribute _list;
};

}  // namespace

class ZEMEQPF3DStateCondition : public ZEMIQPF3DStateCondition {
  ZEM_COMPONENT(ZEMEQPF3DStateCondition);

 public:
  HRESULT AddState(ZEMBaseUnknown* state, int mode) override { return States(mode).Add(state); }
  HRESULT AddStates(const ObjectList& states, int mode) override {
    return ForEach(states, mode, &ZEMIQPF3DStateCondition::AddState);
  }

  // The object is checked before the mode. A null state gives E_FAIL whatever the mode, and a
  // valid state with an unknown mode gives E_INVALIDARG.
  HRESULT RemoveState(ZEMBaseUnknown* state, int mode) override {
    if (!Answers<ZEMSpecObject>(state)) return E_FAIL;
    return States(mode).Exists() ? States(mode).Remove(state) : E_INVALIDARG;
  }
  HRESULT RemoveStates(const ObjectList& states, int mode) override {
    return ForEach(states, mode, &ZEMIQPF3DStateCondition::RemoveState);
  }
  HRESULT RemoveAllStates(int mode) override { return States(mode).Empty(); }

  HRESULT GetStates(ObjectList& oStates, int mode) override {
    oStates.RemoveAll();
    return States(mode).AppendTo(oStates);
  }

 private:
  using Operation = HRESULT (ZEMIQPF3DStateCondition::*)(ZEMBaseUnknown*, int);

  // An unknown mode still yields a list, one without a real attribute. It fails like a list that
  // the activity lacks, so most callers need no check of the mode.
  FeatureList States(int mode) {
    if (mode == kBegin) return {this, Keys::GetKeyActivity3DBeginStates};
    if (mode == kEnd) return {this, Keys::GetKeyActivity3DEndStates};
    return {this, Attribute(AttributeId())};
  }

  // A failure does not stop the loop: the remaining states are still handled, and what was done
  // before is not undone. Results of S_OK, E_FAIL and E_INVALIDARG give E_FAIL, the first failure.
  // Each state that succeeds is announced on its own, and an empty list gives S_OK.
  HRESULT ForEach(const ObjectList& states, int mode, Operation operation) {
    HRESULT firstFailure = S_OK;
    for (const ZEMBaseUnknown_var& state : states) {
      const HRESULT result = (this->*operation)(state.get(), mode);
      if (SUCCEEDED(firstFailure)) firstFailure = result;
    }
    return firstFailure;
  }
};

ZEM_IMPLEMENT(ZEMEQPF3DStateCondition, DirectExtension, ZEMIQPF3DStateCondition, "Activity");
ZEM_BOA(ZEMIQPF3DStateCondition, ZEMEQPF3DStateCondition);

class ZEMEQPFActivity3DContext : public ZEMIQPFActivity3DContext {
  ZEM_COMPONENT(ZEMEQPFActivity3DContext);

 public:
  HRESULT Add3DContext(ZEMBaseUnknown* object) override { return Context().Add(object); }
  // Null does not mean "nothing to remove" here: it empties the whole context.
  HRESULT Remove3DContext(ZEMBaseUnknown* object) override {
    return object ? Context().Remove(object) : Context().Empty();
  }
  HRESULT Get3DContexts(ObjectList& ioObjects) override { return Context().AppendTo(ioObjects); }

 private:
  FeatureList Context() { return {this, Keys::GetKeyActivity3DContext}; }
};

ZEM_IMPLEMENT(ZEMEQPFActivity3DContext, DirectExtension, ZEMIQPFActivity3DContext, "Activity");
ZEM_BOA(ZEMIQPFActivity3DContext, ZEMEQPFActivity3DContext);

}  // namespace zenthra
