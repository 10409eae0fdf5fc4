/*
 * Implements what scripting objects have in common: the way back to the application, names, lookup
 * by name, and enumeration. ZEMBaseScriptObject finds no item under any name, and ZEMBaseObject
 * replaces that with a search for another view of the same object. ZEMEnumDisp walks a list fixed
 * at its construction.
 */
#include "platform/scripting/ZEMIABase.h"

#include "platform/documents/ZEMSession.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/ZEMObject.h"
#include "platform/scripting/ZEMIVBExtension.h"

namespace zenthra {

HRESULT ZEMBaseScriptObject::get_Application(ZEMBaseDispatch*& oApplication) {
  oApplication =
      static_cast<IDispatch*>(QueryByName(ZEMSession::GetPtrSession(), "ZEMIAApplication"));
  return oApplication ? S_OK : E_FAIL;
}

HRESULT ZEMBaseScriptObject::GetItem(const BSTR&, ZEMBaseDispatch*& oItem) {
  oItem = nullptr;
  return E_FAIL;
}

HRESULT ZEMBaseObject::get_Name(BSTR& oName) {
  const ZEMIAlias_var alias = this;
  return HandOutText(alias ? alias->GetAlias() : GetImpl()->IsA(), oName);
}

HRESULT ZEMBaseObject::put_Name(const BSTR& name) {
  const ZEMIAlias_var alias = this;
  if (!alias) return E_FAIL;
  alias->SetAlias(ZEMUnicodeString(name));
  return S_OK;
}

HRESULT ZEMBaseObject::GetItem(const BSTR& name, ZEMBaseDispatch*& oItem) {
  oItem = nullptr;
  ZEMMetaClass* named = QueryMetaObject(ZEMUnicodeString(name).view());
  if (!named) return E_FAIL;
  // Scripting interfaces are tried before extension classes. On a product, the name ZEMIAProducts
  // takes this branch and yields the face that holds its children.
  if (named->IsAKindOf(IDispatch::MetaObject())) {
    oItem = static_cast<IDispatch*>(QueryByName(this, named->IsA()));
    return oItem ? S_OK : E_FAIL;
  }
  if (!MayAnswer(named, ZEMIVBExtension::MetaObject())) return E_FAIL;
  const ZEMIVBExtension_var extension = ZEMInstantiateComponent(named->IsA());
  return extension ? extension->GetObjectExtension(GetImpl(), oItem) : E_FAIL;
}

ZEMUnicodeString ScriptNameOf(ZEMIABase& object) {
  BSTR name = nullptr;
  // Runs after the returned text has been built from name. The null start keeps the release
  // harmless when get_Name sets nothing.
  const ScopeExit freeName([&name] { SysFreeString(name); });
  object.get_Name(name);
  return ZEMUnicodeString(name);
}

ZEM_IMPLEMENT(ZEMEnumDisp, Component, ZEMBaseUnknown);

bool ZEMEnumDisp::Next(IDispatch_var& oElement) {
  oElement = nullptr;
  if (_yielded == _objects.Size()) return false;
  // Positions start at 1, hence the increment before the access: a list of two is read at 1 and 2,
  // and the third call returns false.
  if (const ZEMBaseUnknown_var object = _objects[++_yielded]) {
    oElement = static_cast<IDispatch*>(object->FindFace(_interface));
  }
  return true;
}

}  // namespace zenthra
