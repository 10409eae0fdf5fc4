// The settings of the library tab: the activity libraries, and how activities get identifiers.

#include "platform/process_interfaces/ZEMIALibTabSettingAtt.h"
#include "platform/process_interfaces/ZEMIQPFLibTabSettingAtt2.h"
#include "settings/TabSettingCtrl.h"

namespace zenthra {
namespace {

constexpr const char* kLibraries = "ListOfLibraries";
constexpr const char* kScript = "CustomVBScript";

constexpr ZEMSysParamMap kSettings[] = {
    {"ListOfLibraryFilePath", kLibraries},
    {"ProcessIDScript", kScript},
    {"IDUniqueSetting", "UniqueCheck"},
};

/// Follows each stored path. The format has no escapes, and what follows the last is not read.
constexpr std::string_view kEndOfPath = ";;";

}  // namespace

class ZEMQPFLibTabSettingCtrl : public TabSettingCtrl {
  ZEM_COMPONENT(ZEMQPFLibTabSettingCtrl);

 public:
  ZEMQPFLibTabSettingCtrl() : TabSettingCtrl(kSettings) {}

  ZEM_DEFINE_SETTING_LOCK(ListOfLibraryFilePath)
  ZEM_DEFINE_SETTING_LOCK(ProcessIDScript)
  ZEM_DEFINE_SETTING(IDUniqueSetting)

  HRESULT GetListOfLibraryFilePath(TextList& ioPaths) {
    ZEMString stored;
    const HRESULT result = Read(kLibraries, stored);
    std::string_view rest = stored;
    for (std::size_t end; (end = rest.find(kEndOfPath)) != std::string_view::npos;) {
      ioPaths.Append(rest.substr(0, end));
      rest.remove_prefix(end + kEndOfPath.size());
    }
    return result;
  }

  HRESULT SetListOfLibraryFilePath(const TextList& paths) {
    ZEMString stored;
    for (const ZEMUnicodeString& path : paths) stored.append(path.view()).append(kEndOfPath);
    return Write(kLibraries, stored);
  }

  HRESULT GetProcessIDScript(ZEMUnicodeString& ioScript) {
    ZEMString stored;
    const HRESULT result = Read(kScript, stored);
    if (SUCCEEDED(result)) ioScript = stored;
    return result;
  }

  HRESULT SetProcessIDScript(const ZEMUnicodeString& script) {
    return Write(kScript, script.str());
  }

  /// For a user, this empties all three settings, whichever are named.
  HRESULT ResetToAdminValues(const char* const* names, int count) override {
    if (ReadDumpMode()) return TabSettingCtrl::ResetToAdminValues(names, count);
    SetListOfLibraryFilePath({});
    SetProcessIDScript({});
    SetIDUniqueSetting(0);
    return S_FALSE;
  }
};

ZEM_IMPLEMENT(ZEMQPFLibTabSettingCtrl, Component, ZEMSysSettingController);
ZEM_TIE(ZEMIQPFLibTabSettingAtt, ZEMQPFLibTabSettingCtrl);
ZEM_TIE(ZEMIQPFLibTabSettingAtt2, ZEMQPFLibTabSettingCtrl);
ZEM_TIE(ZEMISysSettingController, ZEMQPFLibTabSettingCtrl);

class ZEMQPFLibTabSettingCtrlExt : public TabSettingCreator<ZEMQPFLibTabSettingCtrl> {
  ZEM_COMPONENT(ZEMQPFLibTabSettingCtrlExt);
};

ZEM_IMPLEMENT(ZEMQPFLibTabSettingCtrlExt, CodeExtension, ZEMBaseUnknown, kLibTabSettings);
ZEM_TIE(ZEMICreateInstance, ZEMQPFLibTabSettingCtrlExt);

class ZEMQPFLibTabAutoSettingCtrl : public TabAutoSettingCtrl<ZEMQPFLibTabSettingCtrl> {
  ZEM_COMPONENT(ZEMQPFLibTabAutoSettingCtrl);

 public:
  ZEM_DEFINE_SCRIPTED_LOCK(ListOfLibraryFilePath)
  ZEM_DEFINE_SCRIPTED_LOCK(ProcessIDScript)
  ZEM_DEFINE_SCRIPTED_LOCK(IDUniqueSetting)

  HRESULT GetListOfLibraryFilePath(SAFEARRAY*& oPaths) {
    TextList paths;
    const HRESULT result = Settings().GetListOfLibraryFilePath(paths);
    oPaths = new SAFEARRAY{{paths.begin(), paths.end()}};
    return result;
  }

  HRESULT PutListOfLibraryFilePath(const SAFEARRAY& array) {
    TextList paths;
    for (const VARIANT& element : array.elements) {
      const auto* path = element.GetIf<ZEMUnicodeString>();
      paths.Append(path ? *path : ZEMUnicodeString());
    }
    return Settings().SetListOfLibraryFilePath(paths);
  }

  HRESULT GetProcessIDScript(BSTR& oScript) {
    ZEMUnicodeString script;
    const HRESULT result = Settings().GetProcessIDScript(script);
    HandOutText(script, oScript);
    return result;
  }

  HRESULT SetProcessIDScript(const BSTR& script) {
    return Settings().SetProcessIDScript(ZEMUnicodeString(script));
  }

  HRESULT GetIDUniqueSetting(int& oValue) { return Settings().GetIDUniqueSetting(oValue = 0); }
  HRESULT SetIDUniqueSetting(int value) { return Settings().SetIDUniqueSetting(value); }
};

ZEM_IMPLEMENT(ZEMQPFLibTabAutoSettingCtrl, Extension, ZEMBaseUnknown, kLibTabSettings);
ZEM_SCRIPT_TIE(ZEMIALibTabSettingAtt, ZEMQPFLibTabAutoSettingCtrl);

}  // namespace zenthra
