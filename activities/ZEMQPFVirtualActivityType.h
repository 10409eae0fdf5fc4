// An activity type that exists only in memory: it lets any activity, such as one that a catalog
// describes, be offered as a type. Where that activity is a type itself, it answers as that type.
// It can never be changed.

#pragma once

#include "platform/documents/ZEMIContainer.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFActivityType.h"

namespace zenthra {

class ZEM_EXPORT ZEMQPFVirtualActivityType : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMQPFVirtualActivityType);

 public:
  explicit ZEMQPFVirtualActivityType(const ZEMIQPFActivityType_var& type) : _activity(type) {}
  ZEMQPFVirtualActivityType(const ZEMIQPFActivity_var& activity, const ZEMUnicodeString& name,
                            const ZEMIContainer_var& container)
      : _activity(activity), _container(container), _name(name) {}

  ZEMIQPFActivity_var GetActivity() const { return _activity; }

  ZEMUnicodeString GetType();
  ZEMIQPFActivityType_var GetSuperType();
  HRESULT GetSuperActivityType(ZEMIQPFActivityType** oType);
  ObjectList* GetSubType(const ZEMIQPFAbstractActivity_var& activity, int depth);
  bool IsSubTypeOf(const ZEMUnicodeString& name);
  TextList* GetAttrList();
  ZEMUnicodeString GetIcon();
  TextList* GetAuthorizedItemList();
  TextList* GetAuthorizedChildrenList();
  bool IsInstanciable();
  char16_t* GetOperatorLabel();
  HRESULT GetContainer(ZEMIContainer** ioContainer);

  ZEMIQPFActivityType_var CreateSubType(const ZEMUnicodeString&, const ZEMIContainer_var&) {
    return nullptr;
  }
  void AddAttribute(const ZEMUnicodeString&, TCKind) {}
  void RemoveAttribute(const ZEMUnicodeString&) {}
  void SetAuthorizedItem(const ZEMUnicodeString&) {}
  void RemoveAuthorizedItem(const ZEMUnicodeString&) {}
  void SetInstanciable(bool) {}
  void SetOperatorLabel(const char16_t*) {}
  HRESULT SetAuthorizedChild(const ZEMUnicodeString&) { return E_FAIL; }
  HRESULT RemoveAuthorizedChild(const ZEMUnicodeString&) { return E_FAIL; }

 private:
  ZEMIQPFActivityType* OwnType() const { return As<ZEMIQPFActivityType>(_activity); }

  ZEMIQPFActivity_var _activity;
  ZEMIContainer_var _container;
  ZEMUnicodeString _name;
};

}  // namespace zenthra
