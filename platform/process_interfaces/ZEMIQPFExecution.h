// One run of a process. It keeps a front, the dynamic activities that were reached last, and moves
// it along the control flows. The front is not saved.
//
// A move that is not possible succeeds and changes nothing. A failure of a move or of a check
// carries an error for ZEMGetLastError.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFActivityRoot);
ZEM_DECLARE_HANDLE(ZEMIQPFExecution);

class ZEMIQPFExecution : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFExecution, ZEMBaseUnknown);

 public:
  enum Direction : int { Forward = 0, Backward = 1 };

  /// A new array. The root dynamic activity keeps the identifier: null when there is none.
  virtual char16_t* GetSimuId() = 0;
  virtual void SetSimuId(const char16_t* id) = 0;
  /// The root of the process itself.
  virtual HRESULT GetActivityRoot(ZEMIQPFActivityRoot** oRoot) = 0;
  /// E_FAIL for an execution that is owned by an activity below the root.
  virtual HRESULT GetRootDynamicActivity(ZEMIQPFActivityRoot** oRoot) = 0;

  /// The event is raised on the execution's default callback manager, after each move.
  virtual void NotifyStateChange() = 0;
  virtual const char* GetStateChangeEvent() = 0;
  /// The front, as a new list. Its first entry is the current activity.
  virtual ZEMListValZEMBaseUnknown_var* GetCurrentActivities() = 0;

  /// To the "Start" of the process.
  virtual HRESULT Reset() = 0;
  /// To what follows the "Start" of the next activity.
  virtual HRESULT StepInto() = 0;
  /// Moves the whole front.
  virtual HRESULT StepNext() = 0;
  /// Through the rest of the current sub-process, and up to its father.
  virtual HRESULT StepOut() = 0;
  /// To what precedes the "Stop" of the current activity.
  virtual HRESULT StepBackInto() = 0;
  virtual HRESULT StepBack() = 0;
  /// To what precedes the father of the current activity.
  virtual HRESULT StepBackOut() = 0;

  virtual HRESULT IsAtActivityRoot(unsigned char* oAtRoot) = 0;
  /// The checks look at the current activity alone.
  virtual HRESULT CanStepInto(const int* direction, unsigned char* oPossible) = 0;
  virtual HRESULT CanStepNext(const int* direction, unsigned char* oPossible) = 0;
  virtual HRESULT CanStepOut(const int* direction, unsigned char* oPossible) = 0;

  /// Narrows the front to one of its entries, without an event. E_FAIL for anything else.
  virtual HRESULT SetCurrentActivity(ZEMBaseUnknown* dynamicActivity) = 0;
};

}  // namespace zenthra
