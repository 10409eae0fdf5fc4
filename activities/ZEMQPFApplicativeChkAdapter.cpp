/*
 * Decides which candidates may become children of the activity that the check sits on. Both entry
 * points read the father's type through TypeOf and leave the decision to Judge, which answers S_OK
 * for accepted, S_FALSE for refused and a failure when it cannot tell. The class at the end adds
 * no behaviour and binds the check to "Activity" and "OrgProcess".
 */
#include "activities/ZEMQPFApplicativeChkAdapter.h"

#include "foundation/ZEMQPFStrings.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFActivityType.h"
#include "platform/runtime/Binding.h"

namespace zenthra {
namespace {

ZEMIQPFActivityType_var TypeOf(ObjectRef father) {
  ZEMIQPFActivityType_var type;
  if (auto* activity = As<ZEMIQPFActivity>(father)) activity->GetActivityType(Out(type));
  return type;
}

HRESULT Judge(const ZEMIQPFActivityType_var& fatherType, const ZEMBaseUnknown_var& candidate) {
  if (!fatherType || !candidate) return E_FAIL;
  if (fatherType->IsSubTypeOf(ZEMQPFUnicodes::OrgProcess)) return S_OK;
  const std::unique_ptr<TextList> authorized(fatherType->GetAuthorizedChildrenList());
  auto* activity = As<ZEMIQPFActivity>(candidate);
  // An organisational father has answered by now, so it accepts even a candidate that is no
  // activity.
  if (!authorized || !activity) return E_FAIL;
  const bool listed = authorized->Contains(ZEMQPFUnicodes::PhysicalActivity) ||
                      authorized->Contains(activity->GetType());
  return listed ? S_OK : S_FALSE;
}

}  // namespace

ZEM_IMPLEMENT(ZEMQPFApplicativeChkAdapter, Component, ZEMBaseUnknown);

HRESULT ZEMQPFApplicativeChkAdapter::CheckAuthChild(ZEMBaseUnknown_var& candidate) {
  return Judge(TypeOf(this), candidate);
}

HRESULT ZEMQPFApplicativeChkAdapter::CheckAuthChildList(ObjectList& candidates,
                                                        ObjectList& oAccepted,
                                                        ObjectList& oRefused) {
  oAccepted.RemoveAll();
  oRefused.RemoveAll();
  const ZEMIQPFActivityType_var type = TypeOf(this);
  if (!type) return E_FAIL;
  for (const ZEMBaseUnknown_var& candidate : candidates) {
    const HRESULT verdict = Judge(type, candidate);
    // S_FALSE counts as success, so a refusal passes this test and is sorted by the comparison
    // with S_OK. A list of nothing but unjudged candidates leaves both results empty and returns
    // S_OK.
    if (SUCCEEDED(verdict)) (verdict == S_OK ? oAccepted : oRefused).Append(candidate);
  }
  return oRefused.empty() ? S_OK : S_FALSE;
}

class ZEMQPFActivityApplicativeChk : public ZEMQPFApplicativeChkAdapter {
  ZEM_COMPONENT(ZEMQPFActivityApplicativeChk);
};

ZEM_IMPLEMENT(ZEMQPFActivityApplicativeChk, Extension, ZEMIQPFApplicativeCheck, "Activity",
              "OrgProcess");
ZEM_BOA(ZEMIQPFApplicativeCheck, ZEMQPFActivityApplicativeChk);

}  // namespace zenthra
