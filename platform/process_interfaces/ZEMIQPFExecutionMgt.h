// The executions of a process, which its root activity owns.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFExecution);
ZEM_DECLARE_HANDLE(ZEMIQPFExecutionMgt);

class ZEMIQPFExecutionMgt : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFExecutionMgt, ZEMBaseUnknown);

 public:
  /// Finds the execution of that identifier, or makes it with all its times computed. From then on
  /// it follows the process. One that a root owns mirrors every descendant, asked to or not.
  virtual HRESULT CreateExecution(const char16_t* simuId, ZEMIQPFExecution** oExecution,
                                  bool withDescendants, ZEMBaseUnknown* context) = 0;
  /// A new list.
  virtual ZEMListValZEMBaseUnknown_var* GetExecutions() = 0;
  /// With a reference, or null. An execution that was loaded catches up with its process here.
  virtual ZEMIQPFExecution* FindExecution(const char16_t* simuId) = 0;
  virtual HRESULT RemoveExecutionById(const char16_t* simuId) = 0;
  /// Empties the execution. Its container stays in the document.
  virtual HRESULT RemoveExecution(ZEMIQPFExecution* execution) = 0;
};

}  // namespace zenthra
