// The children of an activity, in their stored order. No filter object is supported.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIPcsAbstractActivity);
ZEM_DECLARE_HANDLE(ZEMIPcsChildMgt);
ZEM_DECLARE_HANDLE(ZEMISpecObject);

class ZEMIPcsChildMgt : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIPcsChildMgt, ZEMBaseUnknown);

 public:
  virtual HRESULT AddChild(ZEMIPcsAbstractActivity* child) = 0;
  /// The child gets no process identifier.
  virtual HRESULT CreateChild(const char* type, ZEMIPcsAbstractActivity** oChild) = 0;
  virtual int GetNumberOfChildren(ZEMBaseUnknown* filter, const char* type) = 0;
  virtual HRESULT GetChildren(ZEMBaseUnknown* filter, ZEMListValZEMBaseUnknown_var& oChildren,
                              const char* type) = 0;
  virtual void CreateDetailDocument(const ZEMUnicodeString& path) = 0;
  /// Details the activity in the process of that root, unless its details lead back here.
  virtual void SetDetail(const ZEMBaseUnknown_var& root) = 0;
  virtual HRESULT GetDetail(ZEMISpecObject** oProcess) = 0;
};

ZEM_FORWARDER(ZEMIPcsChildMgt, (AddChild, 1), (CreateChild, 2), (GetNumberOfChildren, 2),
              (GetChildren, 3), (CreateDetailDocument, 1), (SetDetail, 1), (GetDetail, 1));

}  // namespace zenthra
