#include "activities/ZEMQPFActivityUserExits.h"

#include "activities/ZEMQPFPhysicalActivity.h"
#include "foundation/ActivityTree.h"
#include "foundation/ZEMQPFStrings.h"
#include "platform/process_interfaces/ZEMIAActivity.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFLibTabSettingAtt.h"
#include "platform/process_interfaces/ZEMIQPFLibTabSettingAtt2.h"
#include "platform/process_interfaces/ZEMIQPFLogicalActivity.h"
#include "platform/process_interfaces/ZEMIQPFPrivateChildMgt.h"
#include "platform/process_interfaces/ZEMIQPFProcessIdentifier.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Immortal.h"
#include "platform/runtime/ZEMObject.h"
#include "platform/scripting/ZEMScriptUtilities.h"

namespace zenthra {
namespace {

/// Spares the ordering along the flows where the stored sons are the children.
ObjectList ChildrenInAnyOrder(const ZEMIQPFChildManagement_var& father) {
  const ZEMSpecObject& feature = FeatureOf(father);
  const bool showsOwnSons = feature.IsAKindOf(ZEMQPFStrings::PhysicalActivity) &&
                            !IsDetailed(feature) && !Answers<ZEMIQPFPrivateChildMgt>(father);
  return showsOwnSons ? OwnSons(feature) : Take(father->GetChildren({}));
}

/// The process identifier of an activity. The one that every activity answers is kept in its
/// feature by the activity's base class; a physical activity of the library reaches it through
/// itself, which spares each a face, and an extension behind it, that would serve for nothing else.
class ProcessIdentifier {
 public:
  explicit ProcessIdentifier(ObjectRef activity)
      : _physical(ZEMQPFPhysicalActivity::Of(activity)),
        _face(_physical ? nullptr : As<ZEMIQPFProcessIdentifier>(activity)) {}

  explicit operator bool() const { return _physical || _face; }

  ZEMUnicodeString Get() const {
    return _physical ? _physical->ZEMQPFActivity::GetProcessID() : _face->GetProcessID();
  }

  void Set(const ZEMUnicodeString& id, bool checkUnique) const {
    if (_physical) {
      _physical->ZEMQPFActivity::SetProcessID(id, checkUnique);
    } else {
      _face->SetProcessID(id, checkUnique);
    }
  }

 private:
  ZEMQPFPhysicalActivity* _physical;
  ZEMIQPFProcessIdentifier* _face;
};

/// The controller never dies, so it is sought only until it has been had once. Its settings are
/// still read on every call.
ZEMIQPFLibTabSettingAtt2* LibTabSettings() {
  static Immortal<ZEMIQPFLibTabSettingAtt2_var> settings;
  if (!*settings) *settings = ZEMInstantiateComponent(kLibTabSettings);
  return settings->get();
}

}  // namespace

bool ZEMQPFActivityUserExits::IsProcessIDUnique(const ZEMUnicodeString& id,
                                                const ZEMIQPFAbstractActivity_var& activity) {
  const ZEMIQPFChildManagement_var father = activity ? activity->GetFatherActivity() : nullptr;
  if (!father) return false;
  return id.empty() ||
         std::ranges::none_of(ChildrenInAnyOrder(father), [&](const ZEMBaseUnknown_var& child) {
           const ProcessIdentifier identifier(child);
           return identifier && identifier.Get() == id;
         });
}

HRESULT ZEMQPFActivityUserExits::GenerateProcessID(const ZEMBaseUnknown_var& object,
                                                   PMDExitContext context, ZEMUnicodeString& oID) {
  if (Answers<ZEMIQPFLogicalActivity>(object)) return E_FAIL;
  const ZEMIQPFAbstractActivity_var activity = object;
  const ProcessIdentifier identifier(object);
  if (!activity || !identifier) return E_FAIL;

  ZEMUnicodeString script;
  ZEMIQPFLibTabSettingAtt2* settings = LibTabSettings();
  if (settings) settings->GetProcessIDScript(script);
  ZEMUnicodeString id;
  const bool hasScript = !script.empty() && ZEMFileAccess(script) == 0;
  const HRESULT result = hasScript ? ProcessIDUserExit(activity, context, script, id) : E_FAIL;

  if (FAILED(result) || id.empty()) {
    if (FAILED(result) && context == PMDActivityCreated) {
      identifier.Set(activity->GetLabel(), false);
    }
    oID = identifier.Get();
    return result;
  }

  int unique = 0;
  settings->GetIDUniqueSetting(unique);
  // When the identifier is taken, a new activity falls back on its label; a moved one keeps its
  // own.
  if (unique != 0 && context == PMDActivityCreated) {
    if (id != activity->GetLabel() && !IsProcessIDUnique(id, activity)) id = activity->GetLabel();
    unique = 0;
  }
  identifier.Set(id, unique != 0);
  oID = id;
  return result;
}

HRESULT ZEMQPFActivityUserExits::ProcessIDUserExit(const ZEMIQPFAbstractActivity_var& activity,
                                                   PMDExitContext context,
                                                   const ZEMUnicodeString& script,
                                                   ZEMUnicodeString& oID) {
  const ZEMIAActivity_var scripted = activity;
  if (!scripted) return E_NOINTERFACE;

  const char* entry = context == PMDActivityCreated ? "OnActivityCreate"
                      : context == PMDActivityMoved ? "OnActivityMove"
                                                    : "";
  const auto [directory, file] = ZEMSplitPath(script);
  const VARIANT parameters[] = {IDispatch_var(scripted)};
  VARIANT returned;
  const HRESULT result =
      ZEMScriptUtilities::ExecuteScript(directory, file, returned, entry, parameters);
  oID = returned.ToText();
  return result;
}

HRESULT ZEMQPFActivityUserExits::ConvertToVariant(const ZEMUnicodeString& text,
                                                  VARIANT** oVariant) {
  if (!oVariant) return E_FAIL;
  *oVariant = new VARIANT(text);
  return S_OK;
}

HRESULT ZEMQPFActivityUserExits::ConvertToVariant(IDispatch* object, VARIANT** oVariant) {
  if (!oVariant) return E_FAIL;
  *oVariant = new VARIANT(IDispatch_var(object));
  return S_OK;
}

}  // namespace zenthra
