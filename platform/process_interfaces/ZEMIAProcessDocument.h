// A process document, as scripts see it. GetItem gives its processes by label, and the products
// "Item" and "Resource", under which its products and resources lie.

#pragma once

#include "platform/scripting/ZEMIADocument.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIAProcessDocument);

class ZEMIAProcessDocument : public ZEMIADocument {
  ZEM_INTERFACE(ZEMIAProcessDocument, ZEMIADocument);

 public:
  /// Null unless an application binds "ZEMIAPPRDocument" to the document.
  virtual HRESULT get_PPRDocument(ZEMBaseUnknown*& oDocument) = 0;
  /// Loads a library for every process. S_OK also when there is none of that name.
  virtual HRESULT OpenActivityLibrary(const BSTR& name) = 0;
  virtual HRESULT get_StatePositionManagement(ZEMBaseUnknown*& oManagement) = 0;
};

ZEM_SCRIPTABLE(ZEMIAProcessDocument, (get_PPRDocument, 1), (OpenActivityLibrary, 1),
               (get_StatePositionManagement, 1));

}  // namespace zenthra
