/*
 * Lets a dynamic activity answer as an activity and as a part of the flows, although it stores
 * neither its father nor its neighbours. Such questions go to the static activity, and the
 * activities in the answer are turned into dynamic activities of the same container. The times are
 * the exception: they are read from the feature of the dynamic activity itself. Changes to the
 * flows go to the static activities as well, so they alter the process and not just one execution.
 */
#include "simulation/ZEMQPFDynamicActivityExt.h"

#include "foundation/ProcessWalks.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "platform/knowledge/ZEMIKvoParm.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"
#include "platform/process_interfaces/ZEMIQPFExecution.h"
#include "platform/runtime/Binding.h"

namespace zenthra {
namespace {

// A missing time reads as 0.0, so callers that must tell it from a real zero have to ask for the
// parameter.
double ValueOf(const ZEMIKvoParm_var& time) { return time ? time->AsReal() : 0.0; }

}  // namespace

ZEM_IMPLEMENT(ZEMQPFDynamicActivityExt, Extension, ZEMBaseUnknown, "DynamicActivity");

/// What every dynamic activity answers.
class ZEMEPcsAbstractDAExt : public ZEMQPFDynamicActivityExt {
  ZEM_COMPONENT(ZEMEPcsAbstractDAExt);
};

ZEM_IMPLEMENT(ZEMEPcsAbstractDAExt, Extension, ZEMBaseUnknown, "DynamicActivity");
// The three interfaces are tied to the derived class, which has no methods of its own and answers
// with those it inherits.
ZEM_TIE(ZEMIQPFAbstractActivity, ZEMEPcsAbstractDAExt);
ZEM_TIE(ZEMIQPFDynamicActivity, ZEMEPcsAbstractDAExt);
ZEM_TIE(ZEMIQPFFlowMgt, ZEMEPcsAbstractDAExt);

// The older attribute wins when it holds an object. Only when it is empty is the parameter of the
// newer one asked for, so both ways of storing a time can be read.
ZEMIKvoParm_var ZEMQPFDynamicActivityExt::Time(Attribute older, Attribute newer) const {
  ZEMSpecObject& feature = FeatureOf(this);
  if (ZEMSpecObject* literal = feature.GetSpecObject(older)) return literal;
  return ZEMKvo_GetParm(feature, newer);
}

ZEMIKvoParm_var ZEMQPFDynamicActivityExt::GetBeginning() {
  return Time(Keys::GetKeyDynamicActivityBeginning, Keys::GetKeyDynamicActivitynewBeginning);
}

ZEMIKvoParm_var ZEMQPFDynamicActivityExt::GetEnd() {
  return Time(Keys::GetKeyDynamicActivityEnd, Keys::GetKeyDynamicActivitynewEnd);
}

ZEMIKvoParm_var ZEMQPFDynamicActivityExt::GetCycleTime() {
  return Time(Keys::GetKeyDynamicActivityCycleTime, Keys::GetKeyDynamicActivitynewCycleTime);
}

double ZEMQPFDynamicActivityExt::GetBeginningValue() { return ValueOf(GetBeginning()); }

double ZEMQPFDynamicActivityExt::GetEndValue() { return ValueOf(GetEnd()); }

double ZEMQPFDynamicActivityExt::GetCycleTimeValue() { return ValueOf(GetCycleTime()); }

// The container that holds the dynamic activity is itself the execution, so no link to it is kept.
ZEMIQPFExecution_var ZEMQPFDynamicActivityExt::GetExecution() { return ContainerOf(this); }

ZEMIQPFActivity_var ZEMQPFDynamicActivityExt::GetFatherActivity() {
  return Translate(Pass(&Activity::GetFatherActivity));
}

// Gives the root within this execution, which is a dynamic activity, and not the root of the
// static process.
ZEMIQPFActivityRoot_var ZEMQPFDynamicActivityExt::GetActivityRoot() {
  return RootDynamicIn(ContainerOf(this));
}

HRESULT ZEMQPFDynamicActivityExt::LinkTo(const ZEMBaseUnknown_var& next) {
  ZEMSpecObject* other = StaticActivityOf(next);
  // A target without a static activity is passed over and still gives S_OK, so success does not
  // prove that a flow was made.
  return other ? PassOr(S_OK, &Flows::LinkTo, other) : S_OK;
}

void ZEMQPFDynamicActivityExt::LinkProductTo(const ZEMIQPFFlowMgt_var& next) {
  if (ZEMSpecObject* other = StaticActivityOf(next)) Pass(&Flows::LinkProductTo, other);
}

ObjectList ZEMQPFDynamicActivityExt::GetPreviousActivities(Text) {
  // The neighbours are looked up afresh on each call, so a changed flow shows at once. The text
  // argument has no effect.
  return DynamicsOfAll(ContainerOf(this), Neighbours(StaticActivityOf(this), CFBackward));
}

ObjectList ZEMQPFDynamicActivityExt::GetNextActivities(Text) {
  return DynamicsOfAll(ContainerOf(this), Neighbours(StaticActivityOf(this), CFForward));
}

ObjectList ZEMQPFDynamicActivityExt::GetPreviousProductActivities(Item item) {
  // Unlike the control flows above, the item is handed on to the static activity, which makes the
  // selection.
  return DynamicsOfAll(ContainerOf(this), Pass(&Flows::GetPreviousProductActivities, item));
}

ObjectList ZEMQPFDynamicActivityExt::GetNextProductActivities(Item item) {
  return DynamicsOfAll(ContainerOf(this), Pass(&Flows::GetNextProductActivities, item));
}

}  // namespace zenthra
