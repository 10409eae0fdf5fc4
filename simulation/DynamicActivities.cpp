#include "simulation/DynamicActivities.h"

#include "foundation/Notify.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "platform/features/StructureStamp.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"
#include "platform/process_interfaces/ZEMIQPFDynamicActivity.h"
#include "platform/process_interfaces/ZEMIQPFExecution.h"
#include "platform/process_interfaces/ZEMIQPFExecutionMgt.h"

namespace zenthra {
namespace {

constexpr auto kStaticActivity = Keys::GetKeyDynamicActivityStaticActivity;

template <class Visit>
void ForEachDynamic(const ZEMIContainer* execution, ObjectRef activity, Visit visit) {
  auto* feature = As<ZEMSpecObject>(activity);
  if (!feature) return;
  const AttributeId id = kStaticActivity(feature)->GetId();
  // An activity has many more edges arriving than mirrors: their sources are left alone.
  feature->ForEachIncoming([&](const Edge& edge) { return edge.attribute == id; },
                           [&](const Edge& edge) {
                             if (edge.source->Container() == execution) visit(edge.source);
                           });
}

struct Root {
  ZEMSpecObject* dynamic = nullptr;
  ZEMSpecObject* process = nullptr;
  /// The face of the process on which its changes are announced, or null.
  ZEMIQPFActivityModificationEvents* events = nullptr;
};

/// The oldest dynamic activity and its static activity, provided that this is the root of a
/// process. Every change of a time is sent through here, so the static activity and its events are
/// looked up once.
Root FindRootIn(const ZEMIContainer* execution) {
  ZEMSpecObject* first =
      execution ? execution->FirstMember(ZEMIQPFDynamicActivity::MetaObject()) : nullptr;
  ZEMSpecObject* process = first ? first->GetSpecObject(kStaticActivity) : nullptr;
  if (!process || process->Father()) return {};
  return {first, process, As<ZEMIQPFActivityModificationEvents>(process)};
}

/// The same, remembered for the last execution asked about. All that the answer rests on, the
/// members of the execution, the link to the static activity and the father of that, is
/// structure: a wave that moves every time of a large execution looks the root up once.
Root RootIn(const ZEMIContainer* execution) {
  struct Known {
    const ZEMIContainer* execution = nullptr;
    std::uint64_t stamp = 0;
    Root root;
  };
  static Known known;
  if (!execution) return {};
  if (known.execution != execution || known.stamp != StructureStamp()) {
    known = {execution, StructureStamp(), FindRootIn(execution)};
  }
  return known.root;
}

}  // namespace

ObjectList* GetDynamicActivities(const ZEMIQPFAbstractActivity* activity, const char16_t* simuId) {
  const ZEMIQPFAbstractActivity_var known = activity;
  const ZEMIQPFExecutionMgt_var owner = known ? known->GetActivityRoot() : nullptr;
  const ZEMIContainer_var execution = Adopt(owner ? owner->FindExecution(simuId) : nullptr);
  return HandOut(DynamicsIn(execution.get(), activity));
}

bool IsAPhysicalDA(ZEMBaseUnknown* object) {
  return Answers<ZEMIQPFActivity>(StaticActivityOf(object));
}

bool IsARootDA(ZEMBaseUnknown* object) {
  const ZEMSpecObject* activity = StaticActivityOf(object);
  return activity && !activity->Father();
}

ZEMSpecObject* StaticActivityOf(ObjectRef dynamic) {
  const auto* feature = As<ZEMSpecObject>(dynamic);
  return feature ? feature->GetSpecObject(kStaticActivity) : nullptr;
}

ObjectList DynamicsIn(const ZEMIContainer* execution, ObjectRef activity) {
  ObjectList dynamics;
  ForEachDynamic(execution, activity, [&](ZEMSpecObject* each) { dynamics.Append(each); });
  return dynamics;
}

ObjectList DynamicsOfAll(const ZEMIContainer* execution, const ObjectList& activities) {
  ObjectList dynamics;
  dynamics.Reserve(activities.Size());
  for (const ZEMBaseUnknown_var& activity : activities) {
    ForEachDynamic(execution, activity, [&](ZEMSpecObject* each) { dynamics.Append(each); });
  }
  return dynamics;
}

ZEMSpecObject* FirstDynamicIn(const ZEMIContainer* execution, ObjectRef activity) {
  ZEMSpecObject* first = nullptr;
  ForEachDynamic(execution, activity, [&](ZEMSpecObject* each) { first = first ? first : each; });
  return first;
}

ZEMSpecObject* RootDynamicIn(const ZEMIContainer* execution) { return RootIn(execution).dynamic; }

void NotifyAboutDynamic(QPFModifyKind kind, ObjectRef dynamic) {
  // The face lives as long as the root, which the handle keeps while the listeners are told.
  const ZEMIQPFActivityModificationEvents_var events = RootIn(ContainerOf(dynamic)).events;
  if (!events) return;
  ZEMQPFActivityNotification notification(kind, dynamic);
  events->Dispatch(notification);
}

}  // namespace zenthra
