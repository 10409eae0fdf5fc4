/*
 * Walks a front of dynamic activities forward or backward through the process and raises an event
 * when a move has succeeded. Each step goes through Move, which asks one of the CanStep checks
 * first and then runs the step itself. The checks look at the static activity of the first entry,
 * while forward steps hand the whole front to the stepping functions and backward steps shrink it
 * to a single entry. Reset has to fill the front before any step can do something. The identifier
 * of the execution is kept on its root dynamic activity, not in this object.
 */
#include "simulation/ZEMEExecution.h"

#include "foundation/ProcessWalks.h"
#include "foundation/ZEMQPFErrors.h"
#include "foundation/ZEMQPFStrings.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Walk.h"
#include "platform/runtime/ZEMCallbackManager.h"
#include "simulation/Stepping.h"

namespace zenthra {
namespace {

constexpr std::string_view kSimuId = "SimuId";

/// A "Start", a "Stop" and something in between.
constexpr int kSmallestSubProcess = 3;

// Any value other than Forward counts as backward.
CFDirection Along(int direction) {
  return direction == ZEMIQPFExecution::Forward ? CFForward : CFBackward;
}

ZEMBaseUnknown_var FirstNeighbour(ObjectRef activity, CFDirection direction) {
  return Neighbours(activity, direction).FirstOrEmpty();
}

/// The first of `activity` and its first neighbours that is not of the type. Empty when they end
/// or come round.
ZEMBaseUnknown_var FirstPast(const char* type, ZEMBaseUnknown_var activity, CFDirection direction) {
  // The set stops the walk when nodes of the type form a ring. With "OrIn", "OrIn", A in a row the
  // result is A.
  for (IdentitySet passed; IsOfType(activity, type);
       activity = FirstNeighbour(activity, direction)) {
    if (!passed.Insert(activity)) return nullptr;
  }
  return activity;
}

// The nodes passed here are those that a step in this direction runs over without stopping.
// Forward, a "Stop" behind them rules the step out. Backward, a "Start" does so only when it has
// no father activity.
bool CanStepFrom(ObjectRef activity, CFDirection direction) {
  const char* passed = direction == CFForward ? ZEMQPFStrings::OrIn : ZEMQPFStrings::Switch;
  const auto reached = FirstPast(passed, FirstNeighbour(activity, direction), direction);
  if (!reached) return false;
  if (direction == CFForward) return !IsOfType(reached, ZEMQPFStrings::Stop);
  return !IsOfType(reached, ZEMQPFStrings::Start) || FatherActivityOf(reached);
}

}  // namespace

std::optional<std::u16string> SimuIdOf(const ZEMIContainer* execution) {
  const ZEMSpecObject* root = RootDynamicIn(execution);
  return root ? std::optional(root->GetString(Attribute(kSimuId)).ToWide()) : std::nullopt;
}

// Tests for the attribute and not for its text, so an identifier that was set to an empty string
// still counts.
bool KeepsSimuId(const ZEMIContainer* execution) {
  const ZEMSpecObject* root = RootDynamicIn(execution);
  return root && root->HasAttribute(Attribute(kSimuId));
}

ZEM_IMPLEMENT(ZEMEExecution, Extension, ZEMIQPFExecution, ZEMQPFStrings::QPFSimulationCont);
ZEM_BOA(ZEMIQPFExecution, ZEMEExecution);

// The string is allocated with SysAllocString, so the caller has to free it. It is null when there
// is no root dynamic activity.
char16_t* ZEMEExecution::GetSimuId() {
  const auto id = SimuIdOf(Container());
  return id ? SysAllocString(*id) : nullptr;
}

void ZEMEExecution::SetSimuId(const char16_t* id) {
  if (ZEMSpecObject* root = RootDynamicIn(Container())) {
    root->SetString(root->AddAttribute(kSimuId, tk_string), ZEMUnicodeString(id));
  }
}

HRESULT ZEMEExecution::GetActivityRoot(ZEMIQPFActivityRoot** oRoot) {
  const ZEMIQPFAbstractActivity_var owner = StaticActivityOf(RootDynamicIn(Container()));
  return QueryIntoOrFail(owner ? owner->GetActivityRoot() : nullptr, oRoot);
}

HRESULT ZEMEExecution::GetRootDynamicActivity(ZEMIQPFActivityRoot** oRoot) {
  return QueryIntoOrFail(RootDynamicIn(Container()), oRoot);
}

const char* ZEMEExecution::GetStateChangeEvent() {
  // Retrieved on the first call and kept, so dispatching and subscribing use the same event name.
  static const ZEMMetaClass* const event = fct_RetrieveMetaObject(
      "ZEMEExecutionEXECUTION_STATE_CHANGEEvt", ENUMTypeOfClass::Component,
      ZEMNotification::MetaObject(), {"ZEMNull"}, ZEM_FRAMEWORK_NAME, nullptr);
  return event->IsA();
}

void ZEMEExecution::NotifyStateChange() {
  ZEMNotification notification;
  ZEMCallbackManager::GetDefaultCallbackManager(this)->DispatchCallbacks(GetStateChangeEvent(),
                                                                         &notification, this);
}

// The state itself does not matter: any change drops the front, and Reset is needed to begin
// again.
HRESULT ZEMEExecution::ChangeComponentState(ComponentState) {
  _front.RemoveAll();
  return S_OK;
}

const ObjectList& ZEMEExecution::Front() {
  _front.RemoveIf([](const ZEMBaseUnknown_var& entry) { return !IsAlive(entry); });
  return _front;
}

ZEMIQPFAbstractActivity_var ZEMEExecution::Current() {
  return StaticActivityOf(Front().FirstOrEmpty());
}

HRESULT ZEMEExecution::SetCurrentActivity(ZEMBaseUnknown* dynamicActivity) {
  // This can only choose among the entries that the front already holds. With A and B in the
  // front, choosing B drops A. No event is raised.
  if (!Front().Contains(dynamicActivity)) return E_FAIL;
  _front = {dynamicActivity};
  return S_OK;
}

HRESULT ZEMEExecution::IsAtActivityRoot(unsigned char* oAtRoot) {
  if (!oAtRoot) return E_INVALIDARG;
  *oAtRoot = Answers<ZEMIQPFActivityRoot>(Front().FirstOrEmpty());
  return S_OK;
}

HRESULT ZEMEExecution::CanStepInto(const int* direction, unsigned char* oPossible) {
  if (!direction || !oPossible) return E_INVALIDARG;
  *oPossible = false;
  const ZEMBaseUnknown_var current = Current();
  if (!Answers<ZEMIQPFFlowMgt>(current)) return S_OK;
  // Forward, the activity to be entered is the next one. Backward it is the current one, because
  // StepBackInto goes to the end of its own sub-process.
  const auto entered = *direction == Forward ? FirstNeighbour(current, CFForward) : current;
  if (!entered) return DeadEndAt(current);
  const ZEMIQPFChildManagement_var children = entered;
  if (!children || children->GetDetailContainer()) return S_OK;
  // Having no sub-process is a plain "not possible", but one with too few children is an error.
  // Two children fail here and three pass.
  if (children->GetNumberOfChildren({}) < kSmallestSubProcess) {
    return InternalError("ValidERR_0007", {LabelOf(entered)});
  }
  *oPossible = true;
  return S_OK;
}

HRESULT ZEMEExecution::CanStepNext(const int* direction, unsigned char* oPossible) {
  if (!direction || !oPossible) return E_INVALIDARG;
  *oPossible = CanStepFrom(Current(), Along(*direction));
  return S_OK;
}

HRESULT ZEMEExecution::CanStepOut(const int* direction, unsigned char* oPossible) {
  if (!direction || !oPossible) return E_INVALIDARG;
  *oPossible = false;
  const ZEMBaseUnknown_var current = Current();
  const bool isForward = *direction == Forward;
  if (!current || Answers<ZEMIQPFActivityRoot>(current)) return S_OK;
  // Stepping back out leads to the predecessor of the father, so it is ruled out directly below
  // the root.
  if (!isForward && Answers<ZEMIQPFActivityRoot>(FatherActivityOf(current))) return S_OK;
  const ZEMBaseUnknown_var neighbour = FirstNeighbour(current, Along(*direction));
  if (!neighbour) return DeadEndAt(current);
  *oPossible = IsOfType(neighbour, isForward ? ZEMQPFStrings::Stop : ZEMQPFStrings::Start) ||
               IsOfType(neighbour, isForward ? ZEMQPFStrings::OrIn : ZEMQPFStrings::Switch) ||
               CanStepFrom(current, Along(*direction));
  return S_OK;
}

HRESULT ZEMEExecution::Reset() {
  _front.RemoveAll();
  const ZEMIQPFChildManagement_var root = StaticActivityOf(RootDynamicIn(Container()));
  if (!root) return BrokenProcess();
  const HRESULT result = EnterSubProcess(*Container(), root, _front);
  // The front has been emptied, so the event is due even when there is no "Start".
  NotifyStateChange();
  return result;
}

template <class Body>
HRESULT ZEMEExecution::Move(Check check, int direction, Body body) {
  unsigned char isPossible = false;
  HRESULT result = (this->*check)(&direction, &isPossible);
  if (FAILED(result) || !isPossible) return result;
  result = body();
  if (result == S_OK) NotifyStateChange();
  return FAILED(result) ? result : S_OK;
}

// The front is replaced only once the dynamic activity has been found, so a failure keeps the old
// one.
HRESULT ZEMEExecution::MoveTo(ObjectRef activity) {
  ZEMSpecObject* dynamic = FirstDynamicIn(Container(), activity);
  if (!dynamic) return BrokenProcess();
  _front = {dynamic};
  return S_OK;
}

HRESULT ZEMEExecution::StepInto() {
  return Move(&ZEMEExecution::CanStepInto, Forward, [this] {
    const HRESULT result =
        EnterSubProcess(*Container(), FirstNeighbour(Current(), CFForward), _front);
    return FAILED(result) ? result : StepFront(*Container(), _front);
  });
}

HRESULT ZEMEExecution::StepNext() {
  return Move(&ZEMEExecution::CanStepNext, Forward,
              [this] { return StepFront(*Container(), _front); });
}

HRESULT ZEMEExecution::StepOut() {
  return Move(&ZEMEExecution::CanStepOut, Forward, [this] {
    // The run works on a copy, so a failure on the way to the "Stop" leaves the real front where
    // it was. On success the front becomes the father of that "Stop", not the activity after the
    // father.
    ObjectList front = _front;
    const HRESULT result = RunToStop(*Container(), front);
    return FAILED(result) ? result : MoveTo(FatherActivityOf(StaticActivityOf(front[1])));
  });
}

HRESULT ZEMEExecution::StepBackOnce() {
  ZEMBaseUnknown_var previous = FirstNeighbour(Current(), CFBackward);
  // An "OrIn" has several predecessors, and the first need not be the one that was run, so the
  // choice follows the dynamic activities. A "Switch" is then passed: with A, "Switch", B in a
  // row, stepping back from B gives A.
  if (IsOfType(previous, ZEMQPFStrings::OrIn))
    previous = FindTakenNeighbour(*Container(), previous);
  return MoveTo(FirstPast(ZEMQPFStrings::Switch, previous, CFBackward));
}

HRESULT ZEMEExecution::StepBackInto() {
  return Move(&ZEMEExecution::CanStepInto, Backward, [this] {
    const ZEMIQPFChildManagement_var children = Current();
    const auto stop = Take(children->GetChildren(ZEMQPFUnicodes::Stop)).FirstOrEmpty();
    // S_FALSE makes Move report success without raising the event. Otherwise the front goes to the
    // "Stop" first and then one step back, to the last activity of the sub-process.
    if (!stop) return S_FALSE;
    const HRESULT result = MoveTo(stop);
    return FAILED(result) ? result : StepBackOnce();
  });
}

HRESULT ZEMEExecution::StepBack() {
  return Move(&ZEMEExecution::CanStepNext, Backward, [this] { return StepBackOnce(); });
}

HRESULT ZEMEExecution::StepBackOut() {
  return Move(&ZEMEExecution::CanStepOut, Backward, [this] {
    // If P is followed by F and the front is inside F, the front becomes P. A father that has no
    // flows gives S_FALSE, and nothing moves.
    const ZEMIQPFFlowMgt_var father = FatherActivityOf(Current());
    return father ? MoveTo(FirstNeighbour(father, CFBackward)) : S_FALSE;
  });
}

}  // namespace zenthra
