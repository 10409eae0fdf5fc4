// An activity's identity, label and place in the tree.

#include "activities/ZEMQPFActivity.h"

#include "activities/ActivityAttributes.h"
#include "activities/ZEMQPFActivityUserExits.h"
#include "foundation/ActivityTree.h"
#include "foundation/Notify.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/process_interfaces/ZEMIPcsChildMgt.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"
#include "platform/process_interfaces/ZEMIQPFProcessIdentifier.h"
#include "platform/runtime/Binding.h"

namespace zenthra {
namespace {

/// Instances of a type that is stored as "DrillSU" are named "DrillSU.12", and shown as "Drill.12".
ZEMUnicodeString LabelFromName(const ZEMUnicodeString& name) {
  // Only a view of the name's text, valid while name lives; the result below is built as a new
  // string.
  const std::string_view text = name;
  std::size_t number = text.size();
  while (number > 0 && text[number - 1] >= '0' && text[number - 1] <= '9') --number;
  // `dot` is the last character before the number.
  const std::size_t dot = number - 1;
  // For "DrillSU.12" number is 8 and dot is 7, so the three characters from 5 are "SU." and the
  // result joins "Drill" and ".12". The first test must stay in front: it keeps dot - 2 in range,
  // also for a name of digits only, where dot has wrapped around. It also leaves "SU.12" alone,
  // whose label would otherwise start with the dot.
  if (number < 4 || text.substr(dot - 2, 3) != "SU.") return name;
  return ZEMUnicodeString(text.substr(0, dot - 2)) + text.substr(dot);
}

}  // namespace

ZEM_IMPLEMENT(ZEMQPFActivity, Extension, ZEMBaseUnknown, "Activity");
ZEM_TIE(ZEMIPcsAbstractActivity, ZEMQPFActivity);
ZEM_TIE(ZEMIQPFAbstractActivity, ZEMQPFActivity);
ZEM_TIE(ZEMIQPFFlowMgt, ZEMQPFActivity);
ZEM_TIE(ZEMIQPFProcessIdentifier, ZEMQPFActivity);

ZEMIQPFActivity_var ZEMQPFActivity::GetFatherActivity() {
  ZEMSpecObject& feature = Feature();
  // One showing father is the answer. With none, the father that owns the feature stands in; with
  // several the result is null, since no single one can be named.
  if (ZEMSpecObject* father = OnlyShowingFather(feature)) return father;
  return ShowingFathers(feature).empty() ? feature.Father() : nullptr;
}

ZEMIPcsChildMgt* ZEMQPFActivity::GetFather(Via<ZEMIPcsAbstractActivity>) {
  // No fallback to the owning father here, unlike GetFatherActivity. Detach passes the reference
  // on to the caller, who has to release it.
  return ZEMIPcsChildMgt_var(OnlyShowingFather(Feature())).Detach();
}

HRESULT ZEMQPFActivity::GetProcess(ZEMBaseUnknown** oProcess) {
  return QueryInto(&ProcessOf(Feature()), oProcess);
}

HRESULT ZEMQPFActivity::GetActivityRoot(ZEMBaseUnknown** oRoot) {
  return QueryInto(&RootOf(Feature()), oRoot);
}

ZEMIQPFActivityRoot_var ZEMQPFActivity::GetActivityRoot() { return &RootOf(Feature()); }

ZEMUnicodeString ZEMQPFActivity::GetLabel() {
  ZEMSpecObject& feature = Feature();
  ZEMUnicodeString label = feature.GetString(Keys::GetKeyActivityLabel);
  // In a library, a type does not show the label of its super type.
  const ZEMDocument* document = feature.GetDocument();
  // An inherited label counts outside a library, or without a document. Inside a library only a
  // label stored on the feature itself does, and the name is used otherwise.
  const bool applies = !label.empty() && (feature.HasLocalValue(Keys::GetKeyActivityLabel) ||
                                          !document || !document->IsProcessLibrary());
  return applies ? label : LabelFromName(feature.GetName());
}

void ZEMQPFActivity::SetLabel(const ZEMUnicodeString& label) {
  // Compared with the label as shown, not as stored: giving "Drill.12" to an unlabelled
  // "DrillSU.12" stores nothing and announces nothing.
  if (label == GetLabel()) return;
  // An empty text removes the stored label, so GetLabel falls back to an inherited one or to the
  // name.
  SetOrUnset(Feature(), Keys::GetKeyActivityLabel, label);
  Notify(QPFLabelModified, this);
}

ZEMUnicodeString ZEMQPFActivity::GetDescription() { return ReadDescription(Feature()); }

void ZEMQPFActivity::SetDescription(const ZEMUnicodeString& description) {
  WriteDescription(Feature(), description);
}

ZEMUnicodeString ZEMQPFActivity::GetRepresentation() { return ReadRepresentation(Feature()); }

void ZEMQPFActivity::SetRepresentation(const ZEMUnicodeString& icon) {
  WriteRepresentation(Feature(), icon);
  // WriteRepresentation has already announced the change for the activity. A type needs a second
  // event, which carries its container.
  if (!Answers<ZEMIQPFActivityType>(this)) return;
  DispatchOn(CreateActivityTypeEvent(this),
             ZEMQPFActivityNotification(QPFActivityTypeModified, Feature().Container()));
}

HRESULT ZEMQPFActivity::GetActivityType(ZEMIQPFActivityType** oType) {
  return ReadActivityType(Feature(), oType);
}

HRESULT ZEMQPFActivity::GetActivityTypeName(ZEMUnicodeString& oName) {
  return ReadActivityTypeName(Feature(), oName);
}

ZEMUnicodeString ZEMQPFActivity::GetProcessID() {
  return Feature().GetString(Keys::GetKeyActivityprocessid);
}

HRESULT ZEMQPFActivity::SetProcessID(const ZEMUnicodeString& id, bool checkUnique) {
  // Setting the present id again skips the uniqueness check, which runs only on request, and the
  // notification.
  if (id == GetProcessID()) return S_OK;
  if (checkUnique && !ZEMQPFActivityUserExits::IsProcessIDUnique(id, this)) return S_OK;
  // An empty id unsets the attribute. Listeners are told after the write, so they read the new
  // value.
  SetOrUnset(Feature(), Keys::GetKeyActivityprocessid, id);
  Notify(QPFProcessIDModified, this);
  return S_OK;
}

}  // namespace zenthra
