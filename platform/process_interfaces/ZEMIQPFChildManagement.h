// The children of an activity. An empty type stands for all; lists are new, and may be null.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIContainer);
ZEM_DECLARE_HANDLE(ZEMIQPFAbstractActivity);
ZEM_DECLARE_HANDLE(ZEMIQPFChildManagement);

class ZEMIQPFChildManagement : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFChildManagement, ZEMBaseUnknown);

 public:
  /// `oEntry` receives the entry that is made to show the child.
  virtual HRESULT InsertChild(const ZEMBaseUnknown_var& child, ZEMBaseUnknown_var& oEntry) = 0;
  /// Both give an empty handle when the child is refused.
  virtual ZEMIQPFAbstractActivity_var AddChild(const ZEMBaseUnknown_var& child) = 0;
  virtual ZEMIQPFAbstractActivity_var CreateChild(const ZEMUnicodeString& type) = 0;
  virtual void RemoveAllChildren() = 0;
  virtual int GetNumberOfChildren(const ZEMUnicodeString& type) = 0;
  /// In the order of the control flows, when there are any.
  virtual ZEMListValZEMBaseUnknown_var* GetChildren(const ZEMUnicodeString& type) = 0;
  /// Details the activity in a new process document, unless a file is at that path already.
  virtual void CreateDetailDocument(const ZEMUnicodeString& path) = 0;
  virtual ZEMIContainer_var GetDetailContainer() = 0;
  virtual ZEMListValZEMBaseUnknown_var* GetChildrenWithPrivate(const ZEMUnicodeString& type) = 0;
  virtual ZEMListValZEMBaseUnknown_var* GetStoredChildren(const ZEMUnicodeString& type) = 0;
};

ZEM_FORWARDER(ZEMIQPFChildManagement, (InsertChild, 2), (AddChild, 1), (CreateChild, 1),
              (RemoveAllChildren, 0), (GetNumberOfChildren, 1), (GetChildren, 1),
              (CreateDetailDocument, 1), (GetDetailContainer, 0), (GetChildrenWithPrivate, 1),
              (GetStoredChildren, 1));

}  // namespace zenthra
