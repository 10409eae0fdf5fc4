// An execution as a front of dynamic activities that is stepped through the process.

#pragma once

#include <optional>
#include <string>

#include "platform/process_interfaces/ZEMIQPFExecution.h"
#include "simulation/DynamicActivities.h"

namespace zenthra {

/// The identifier of an execution; none without a root dynamic activity to keep it.
std::optional<std::u16string> SimuIdOf(const ZEMIContainer* execution);
/// Whether the root dynamic activity was given an identifier, if only an empty one. A run made for
/// an activity below a root was given none, and is no run of that activity once it is a root.
bool KeepsSimuId(const ZEMIContainer* execution);

class ZEMEExecution : public ZEMIQPFExecution {
  ZEM_COMPONENT(ZEMEExecution);

 public:
  char16_t* GetSimuId() override;
  void SetSimuId(const char16_t* id) override;
  HRESULT GetActivityRoot(ZEMIQPFActivityRoot** oRoot) override;
  HRESULT GetRootDynamicActivity(ZEMIQPFActivityRoot** oRoot) override;
  void NotifyStateChange() override;
  const char* GetStateChangeEvent() override;
  ObjectList* GetCurrentActivities() override { return HandOut(Front()); }

  HRESULT Reset() override;
  HRESULT StepInto() override;
  HRESULT StepNext() override;
  HRESULT StepOut() override;
  HRESULT StepBackInto() override;
  HRESULT StepBack() override;
  HRESULT StepBackOut() override;

  HRESULT IsAtActivityRoot(unsigned char* oAtRoot) override;
  HRESULT CanStepInto(const int* direction, unsigned char* oPossible) override;
  HRESULT CanStepNext(const int* direction, unsigned char* oPossible) override;
  HRESULT CanStepOut(const int* direction, unsigned char* oPossible) override;
  HRESULT SetCurrentActivity(ZEMBaseUnknown* dynamicActivity) override;

  HRESULT ChangeComponentState(ComponentState state) override;

 private:
  using Check = HRESULT (ZEMEExecution::*)(const int*, unsigned char*);

  ZEMIContainer* Container() const { return As<ZEMIContainer>(this); }
  /// Without the dynamic activities that have been removed meanwhile.
  const ObjectList& Front();
  /// The static activity of the first entry, or empty.
  ZEMIQPFAbstractActivity_var Current();

  /// Runs `body` when the check allows it, and raises the event when that gives S_OK. It gives
  /// S_FALSE when it has found nothing to do.
  template <class Body>
  HRESULT Move(Check check, int direction, Body body);

  /// The front becomes the first dynamic activity of `activity`, which must have one.
  HRESULT MoveTo(ObjectRef activity);
  HRESULT StepBackOnce();

  ObjectList _front;
};

}  // namespace zenthra
