// What a type of activity prescribes. Lists and wide texts are new, and may be null.

#pragma once

#include "platform/features/ZEMISpecAttrKey.h"
#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIContainer);
ZEM_DECLARE_HANDLE(ZEMIQPFAbstractActivity);
ZEM_DECLARE_HANDLE(ZEMIQPFActivityType);

class ZEMIQPFActivityType : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFActivityType, ZEMBaseUnknown);

 public:
  virtual ZEMUnicodeString GetType() = 0;
  virtual ZEMIQPFActivityType_var GetSuperType() = 0;
  /// Without a container, in this type's own library. Empty when the name is taken there.
  virtual ZEMIQPFActivityType_var CreateSubType(const ZEMUnicodeString& name,
                                                const ZEMIContainer_var& container) = 0;
  /// Among the types that the activity's container knows, each followed by its own.
  virtual ZEMListValZEMBaseUnknown_var* GetSubType(const ZEMIQPFAbstractActivity_var& activity,
                                                   int depth) = 0;
  virtual bool IsSubTypeOf(const ZEMUnicodeString& name) = 0;
  virtual void AddAttribute(const ZEMUnicodeString& name, TCKind kind) = 0;
  virtual void RemoveAttribute(const ZEMUnicodeString& name) = 0;
  virtual ZEMListValZEMUnicodeString* GetAttrList() = 0;
  virtual ZEMUnicodeString GetIcon() = 0;
  virtual ZEMListValZEMUnicodeString* GetAuthorizedItemList() = 0;
  virtual void SetAuthorizedItem(const ZEMUnicodeString& name) = 0;
  virtual void RemoveAuthorizedItem(const ZEMUnicodeString& name) = 0;
  virtual void SetInstanciable(bool instanciable) = 0;
  virtual bool IsInstanciable() = 0;
  virtual char16_t* GetOperatorLabel() = 0;
  virtual void SetOperatorLabel(const char16_t* label) = 0;
  /// E_FAIL when the name is listed already, or for removal, when it is not.
  virtual HRESULT SetAuthorizedChild(const ZEMUnicodeString& name) = 0;
  virtual HRESULT RemoveAuthorizedChild(const ZEMUnicodeString& name) = 0;
  virtual ZEMListValZEMUnicodeString* GetAuthorizedChildrenList() = 0;
  virtual HRESULT GetSuperActivityType(ZEMIQPFActivityType** oType) = 0;
};

ZEM_FORWARDER(ZEMIQPFActivityType, (GetType, 0), (GetSuperType, 0), (CreateSubType, 2),
              (GetSubType, 2), (IsSubTypeOf, 1), (AddAttribute, 2), (RemoveAttribute, 1),
              (GetAttrList, 0), (GetIcon, 0), (GetAuthorizedItemList, 0), (SetAuthorizedItem, 1),
              (RemoveAuthorizedItem, 1), (SetInstanciable, 1), (IsInstanciable, 0),
              (GetOperatorLabel, 0), (SetOperatorLabel, 1), (SetAuthorizedChild, 1),
              (RemoveAuthorizedChild, 1), (GetAuthorizedChildrenList, 0),
              (GetSuperActivityType, 1));

}  // namespace zenthra
