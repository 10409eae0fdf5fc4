// An activity as a publisher of parameters: its times, its components and what users append.

#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/interfaces/ZEMIQPFApplicativeCheck.h"
#include "platform/frame/ZEMApplicationFrame.h"
#include "platform/knowledge/ZEMIParmPublisher.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"
#include "platform/process_interfaces/ZEMIQPFLogicalActivity.h"
#include "platform/runtime/Binding.h"

namespace zenthra {

// Published puts the list together, and the two interfaces tied at the end expose the class on
// activities.
class ZEMQPFActivityKvoExt : public ZEMKvoInstanceAdapter {
  ZEM_COMPONENT(ZEMQPFActivityKvoExt);

 public:
  // Appending is allowed when no check is found; otherwise IsNoParamNode decides.
  bool AllowUserAppend() override {
    auto* check = dynamic_cast<ZEMIQPFApplicativeCheck*>(FindFace(CheckOfWorkbench()));
    return !check || check->IsNoParamNode();
  }

 protected:
  // The order depends on the kind of activity. A root gives its specified times, then its
  // components, then the owner of its container. Others give their components first and the
  // specified times after them. The calculated time comes last, except for logical activities.
  ObjectList Published() override {
    ZEMSpecObject& activity = FeatureOf(this);
    // Nothing is read from an activity that is no longer alive; its list is empty.
    if (!IsAlive(this)) return {};
    const bool isRoot = Answers<ZEMIQPFActivityRoot>(this);
    const ObjectList components = ZEMKvoInstanceAdapter::Published();

    ObjectList published = isRoot ? SpecifiedTimes(activity) : ObjectList();
    published.AppendAll(components);
    if (ZEMIContainer* outer = isRoot ? activity.Container()->GetOwner() : nullptr) {
      published.Append(outer);
    }
    // Among the components of an older activity are its times themselves.
    if (std::ranges::any_of(components, Answers<ZEMIKvoParm>)) return published;
    // A root already has these at the front, so adding them again would publish them twice.
    if (!isRoot) published.AppendAll(SpecifiedTimes(activity));
    if (!Answers<ZEMIQPFLogicalActivity>(this)) {
      published.Append(ZEMKvo_GetParm(activity, Keys::GetKeyActivitynewCalculatedCT));
    }
    return published;
  }

 private:
  // The workbench's own interface takes precedence. Without a frame, a current workbench or such
  // an interface, the general check is used.
  static const ZEMMetaClass* CheckOfWorkbench() {
    const ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
    const auto workbench = frame ? frame->GetCurrentWorkbench() : std::nullopt;
    return workbench && workbench->customInterface ? workbench->customInterface
                                                   : ZEMIQPFApplicativeCheck::MetaObject();
  }

  static ObjectList SpecifiedTimes(ZEMSpecObject& activity) {
    return {ZEMKvo_GetParm(activity, Keys::GetKeyActivitynewSpecifiedCT),
            ZEMKvo_GetParm(activity, Keys::GetKeyActivitynewSpecifiedBeginning)};
  }
};

ZEM_IMPLEMENT(ZEMQPFActivityKvoExt, Extension, ZEMBaseUnknown, "Activity");
ZEM_TIE(ZEMIDescendants, ZEMQPFActivityKvoExt);
ZEM_TIE(ZEMIParmPublisher, ZEMQPFActivityKvoExt);

}  // namespace zenthra
