// A document as scripts see it, and the base of the scripting objects of each type of document.

#pragma once

#include "platform/scripting/ZEMIABase.h"

namespace zenthra {

class ZEMDocument;
ZEM_DECLARE_HANDLE(ZEMIADocument);

/// Its name is that of its file, without the directory.
class ZEMIADocument : public ZEMIABase {
  ZEM_INTERFACE(ZEMIADocument, ZEMIABase);

 public:
  virtual HRESULT get_FullName(BSTR& oPath) = 0;
  /// The directory; empty before the first save.
  virtual HRESULT get_Path(BSTR& oDirectory) = 0;
  virtual HRESULT get_ReadOnly(VARIANT_BOOL& oReadOnly) = 0;
  /// Whether the file holds what a save would write now. It costs about as much as a save.
  virtual HRESULT get_Saved(VARIANT_BOOL& oSaved) = 0;

  // These need a screen.
  virtual HRESULT get_SeeHiddenElements(VARIANT_BOOL& oSee) = 0;
  virtual HRESULT put_SeeHiddenElements(VARIANT_BOOL see) = 0;
  virtual HRESULT get_Cameras(ZEMBaseDispatch*& oCameras) = 0;
  virtual HRESULT get_Selection(ZEMBaseDispatch*& oSelection) = 0;
  virtual HRESULT get_CurrentLayer(BSTR& oLayer) = 0;
  virtual HRESULT put_CurrentLayer(const BSTR& layer) = 0;
  virtual HRESULT get_CurrentFilter(BSTR& oFilter) = 0;
  virtual HRESULT put_CurrentFilter(const BSTR& filter) = 0;
  virtual HRESULT CreateFilter(const BSTR& name, const BSTR& definition) = 0;
  virtual HRESULT RemoveFilter(const BSTR& name) = 0;
  virtual HRESULT Indicate2D(const BSTR& prompt, SAFEARRAY*& oPoint) = 0;
  virtual HRESULT Indicate3D(const BSTR& prompt, SAFEARRAY*& oPoint) = 0;
  virtual HRESULT CreateReferenceFromName(const BSTR& name, ZEMBaseDispatch*& oReference) = 0;
  virtual HRESULT NewWindow(ZEMBaseDispatch*& oWindow) = 0;
  virtual HRESULT Activate() = 0;

  virtual HRESULT Save() = 0;
  virtual HRESULT SaveAs(const BSTR& path) = 0;
  virtual HRESULT ExportData(const BSTR& path, const BSTR& format) = 0;
  /// Does not save.
  virtual HRESULT Close() = 0;

  /// Needs a screen.
  virtual HRESULT GetWorkbench(const BSTR& name, ZEMBaseDispatch*& oWorkbench) = 0;
};

ZEM_SCRIPTABLE(ZEMIADocument, (get_FullName, 1), (get_Path, 1), (get_ReadOnly, 1), (get_Saved, 1),
               (get_SeeHiddenElements, 1), (put_SeeHiddenElements, 1), (get_Cameras, 1),
               (get_Selection, 1), (get_CurrentLayer, 1), (put_CurrentLayer, 1),
               (get_CurrentFilter, 1), (put_CurrentFilter, 1), (CreateFilter, 2), (RemoveFilter, 1),
               (Indicate2D, 2), (Indicate3D, 2), (CreateReferenceFromName, 2), (NewWindow, 1),
               (Activate, 0), (Save, 0), (SaveAs, 1), (ExportData, 2), (Close, 0),
               (GetWorkbench, 2));

/// A type of document that binds an interface derived from ZEMIADocument is handed to scripts as
/// that one.
class ZEM_EXPORT ZEMIADocumentImpl : public ZEMBaseObject {
  ZEM_COMPONENT(ZEMIADocumentImpl);

 public:
  HRESULT get_Name(BSTR& oName) override;
  HRESULT get_FullName(BSTR& oPath);
  HRESULT get_Path(BSTR& oDirectory);
  HRESULT get_ReadOnly(VARIANT_BOOL& oReadOnly);
  HRESULT get_Saved(VARIANT_BOOL& oSaved);

  HRESULT Save();
  HRESULT SaveAs(const BSTR& path);
  HRESULT ExportData(const BSTR& path, const BSTR& format);
  HRESULT Close();

  HRESULT get_SeeHiddenElements(VARIANT_BOOL&) { return E_NOTIMPL; }
  HRESULT put_SeeHiddenElements(VARIANT_BOOL) { return E_NOTIMPL; }
  HRESULT get_Cameras(ZEMBaseDispatch*&) { return E_NOTIMPL; }
  HRESULT get_Selection(ZEMBaseDispatch*&) { return E_NOTIMPL; }
  HRESULT get_CurrentLayer(BSTR&) { return E_NOTIMPL; }
  HRESULT put_CurrentLayer(const BSTR&) { return E_NOTIMPL; }
  HRESULT get_CurrentFilter(BSTR&) { return E_NOTIMPL; }
  HRESULT put_CurrentFilter(const BSTR&) { return E_NOTIMPL; }
  HRESULT CreateFilter(const BSTR&, const BSTR&) { return E_NOTIMPL; }
  HRESULT RemoveFilter(const BSTR&) { return E_NOTIMPL; }
  HRESULT Indicate2D(const BSTR&, SAFEARRAY*&) { return E_NOTIMPL; }
  HRESULT Indicate3D(const BSTR&, SAFEARRAY*&) { return E_NOTIMPL; }
  HRESULT CreateReferenceFromName(const BSTR&, ZEMBaseDispatch*&) { return E_NOTIMPL; }
  HRESULT NewWindow(ZEMBaseDispatch*&) { return E_NOTIMPL; }
  HRESULT Activate() { return E_NOTIMPL; }
  HRESULT GetWorkbench(const BSTR&, ZEMBaseDispatch*&) { return E_NOTIMPL; }

 protected:
  ZEMDocument& Document() const;
};

}  // namespace zenthra
