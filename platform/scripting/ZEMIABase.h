// What all scripting objects and all scripting collections offer, and the bases that implement it.

#pragma once

#include "platform/scripting/Scriptable.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIABase);

class ZEMIABase : public IDispatch {
  ZEM_INTERFACE(ZEMIABase, IDispatch);

 public:
  virtual HRESULT get_Application(ZEMBaseDispatch*& oApplication) = 0;
  virtual HRESULT get_Parent(ZEMBaseDispatch*& oParent) = 0;
  virtual HRESULT get_Name(BSTR& oName) = 0;
  virtual HRESULT put_Name(const BSTR& name) = 0;
  virtual HRESULT GetItem(const BSTR& name, ZEMBaseDispatch*& oItem) = 0;
};

ZEM_SCRIPTABLE(ZEMIABase, (get_Application, 1), (get_Parent, 1), (get_Name, 1), (put_Name, 1),
               (GetItem, 2));

ZEM_DECLARE_HANDLE(ZEMIACollection);

class ZEMIACollection : public IDispatch {
  ZEM_INTERFACE(ZEMIACollection, IDispatch);

 public:
  virtual HRESULT get_Application(ZEMBaseDispatch*& oApplication) = 0;
  virtual HRESULT get_Parent(ZEMBaseDispatch*& oParent) = 0;
  virtual HRESULT GetItem(const BSTR& name, ZEMBaseDispatch*& oItem) = 0;
  virtual HRESULT get_Name(BSTR& oName) = 0;
  virtual HRESULT get_Count(int& oCount) = 0;
  /// A ZEMEnumDisp.
  virtual HRESULT get__NewEnum(IUnknown*& oEnumerator) = 0;
};

ZEM_SCRIPTABLE(ZEMIACollection, (get_Application, 1), (get_Parent, 1), (GetItem, 2), (get_Name, 1),
               (get_Count, 1), (get__NewEnum, 1));

/// Unless they are overridden, the parent is the application and no name gives an item.
class ZEM_EXPORT ZEMBaseScriptObject : public ZEMBaseUnknown {
 public:
  virtual HRESULT get_Application(ZEMBaseDispatch*& oApplication);
  virtual HRESULT get_Parent(ZEMBaseDispatch*& oParent) { return get_Application(oParent); }
  virtual HRESULT GetItem(const BSTR& name, ZEMBaseDispatch*& oItem);
};

using ZEMBaseCollection = ZEMBaseScriptObject;

/// Its name is the alias of the object or, where there is none, the name of the object's type.
class ZEM_EXPORT ZEMBaseObject : public ZEMBaseScriptObject {
 public:
  virtual HRESULT get_Name(BSTR& oName);
  virtual HRESULT put_Name(const BSTR& name);
  /// Another view of the object: its face for the scripting interface of that name, or a new
  /// instance of the ZEMIVBExtension class of that name.
  HRESULT GetItem(const BSTR& name, ZEMBaseDispatch*& oItem) override;
};

/// Goes once through the elements that a collection had when it was asked.
class ZEM_EXPORT ZEMEnumDisp final : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMEnumDisp);

 public:
  /// Yields each object as `elementInterface`, which is a scripting interface.
  ZEMEnumDisp(ObjectList objects, const ZEMMetaClass* elementInterface)
      : _objects(std::move(objects)), _interface(elementInterface) {}

  /// False at the end. An entry that is null or does not answer is yielded as an empty handle.
  bool Next(IDispatch_var& oElement);

 private:
  ObjectList _objects;
  const ZEMMetaClass* _interface;
  int _yielded = 0;
};

/// What the object's get_Name gives.
ZEM_EXPORT ZEMUnicodeString ScriptNameOf(ZEMIABase& object);

/// Gives a text to the caller of a scripting operation. Always S_OK.
inline HRESULT HandOutText(const ZEMUnicodeString& text, BSTR& oText) {
  text.ConvertToBSTR(&oText);
  return S_OK;
}

}  // namespace zenthra
