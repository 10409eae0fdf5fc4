// Where a script starts: the session, with its documents and its settings.

#pragma once

#include "platform/scripting/ZEMIADocument.h"
#include "platform/settings/ZEMSysAutoSettingController.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIADocuments);

/// The open documents, in the order of their opening.
class ZEMIADocuments : public ZEMIACollection {
  ZEM_INTERFACE(ZEMIADocuments, ZEMIACollection);

 public:
  virtual HRESULT Item(const VARIANT& index, ZEMIADocument*& oDocument) = 0;
  /// `type` is as for ZEMDocumentServices::New.
  virtual HRESULT Add(const BSTR& type, ZEMIADocument*& oDocument) = 0;
  virtual HRESULT Open(const BSTR& path, ZEMIADocument*& oDocument) = 0;
};

ZEM_SCRIPTABLE(ZEMIADocuments, (Item, 2), (Add, 2), (Open, 2));

ZEM_DECLARE_HANDLE(ZEMIASettingControllers);

/// Each is named after its component.
class ZEMIASettingControllers : public ZEMIACollection {
  ZEM_INTERFACE(ZEMIASettingControllers, ZEMIACollection);

 public:
  virtual HRESULT Item(const VARIANT& index, ZEMIASettingController*& oController) = 0;
};

ZEM_SCRIPTABLE(ZEMIASettingControllers, (Item, 2));

ZEM_DECLARE_HANDLE(ZEMIAApplication);

class ZEMIAApplication : public ZEMIABase {
  ZEM_INTERFACE(ZEMIAApplication, ZEMIABase);

 public:
  virtual HRESULT get_Documents(ZEMIADocuments*& oDocuments) = 0;
  virtual HRESULT get_SettingControllers(ZEMIASettingControllers*& oControllers) = 0;
};

ZEM_SCRIPTABLE(ZEMIAApplication, (get_Documents, 1), (get_SettingControllers, 1));

}  // namespace zenthra
