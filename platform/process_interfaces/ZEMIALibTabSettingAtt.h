// The settings of libraries and process identifiers, for scripts.

#pragma once

#include "platform/settings/ZEMSysAutoSettingController.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIALibTabSettingAtt);

/// A setting that has no value reads as 0 or empty, with E_FAIL.
class ZEMIALibTabSettingAtt : public ZEMIASettingController {
  ZEM_INTERFACE(ZEMIALibTabSettingAtt, ZEMIASettingController);

 public:
  virtual HRESULT GetListOfLibraryFilePath(SAFEARRAY*& oPaths) = 0;
  /// An element that is no text is stored as an empty path.
  virtual HRESULT PutListOfLibraryFilePath(const SAFEARRAY& paths) = 0;
  ZEM_DECLARE_SCRIPTED_LOCK(ListOfLibraryFilePath);

  virtual HRESULT GetProcessIDScript(BSTR& oScript) = 0;
  virtual HRESULT SetProcessIDScript(const BSTR& script) = 0;
  ZEM_DECLARE_SCRIPTED_LOCK(ProcessIDScript);

  virtual HRESULT GetIDUniqueSetting(int& oValue) = 0;
  virtual HRESULT SetIDUniqueSetting(int value) = 0;
  ZEM_DECLARE_SCRIPTED_LOCK(IDUniqueSetting);
};

ZEM_SCRIPTABLE(ZEMIALibTabSettingAtt, (GetListOfLibraryFilePath, 1), (PutListOfLibraryFilePath, 1),
               ZEM_SCRIPTED_LOCK(ListOfLibraryFilePath), (GetProcessIDScript, 1),
               (SetProcessIDScript, 1), ZEM_SCRIPTED_LOCK(ProcessIDScript), (GetIDUniqueSetting, 1),
               (SetIDUniqueSetting, 1), ZEM_SCRIPTED_LOCK(IDUniqueSetting));

}  // namespace zenthra
