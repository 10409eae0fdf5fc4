// What must hold for a process document, whatever has been done to it.

#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/Connectors.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/interfaces/ZEMIDynamicActivityMgt.h"
#include "platform/documents/ZEMSession.h"
#include "platform/knowledge/ZEMIKvoRelation.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFControlFlow.h"
#include "platform/process_interfaces/ZEMIQPFDynamicActivity.h"
#include "platform/process_interfaces/ZEMIQPFExecution.h"
#include "platform/process_interfaces/ZEMIQPFExecutionMgt.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"
#include "platform/process_interfaces/ZEMIQPFItem.h"
#include "platform/process_interfaces/ZEMIQPFItemMgt.h"
#include "platform/process_interfaces/ZEMIQPFProcessConstraintsMgt.h"
#include "platform/process_interfaces/ZEMIQPFProcessContainer.h"
#include "platform/process_interfaces/ZEMIQPFProductFlow.h"
#include "platform/process_interfaces/ZEMIQPFResourceManagement.h"
#include "platform/process_interfaces/ZEMQPFProcessConstraintType.h"
#include "simulation/DynamicActivities.h"
#include "simulation/TimeRelations.h"

namespace zenthra::test {

/// Those of all the processes of the document.
template <class Interface>
ObjectList Members(const ZEMDocument_var& document) {
  const ZEMIContainer_var top = document->GetRootContainer();
  ObjectList members;
  for (const ZEMIContainer_var& process : top->Containers()) {
    members.AppendAll(process->ListMembers(Interface::MetaObject()));
  }
  return members;
}

/// The same before and after a load.
inline std::string NameOf(ObjectRef object) {
  auto* feature = As<ZEMSpecObject>(object);
  if (!IsLiveFeature(object)) return !object ? "nothing" : feature ? "removed" : "no feature";
  return feature->GetType().str() + "#" + std::to_string(feature->Container()->GetId()) + "." +
         std::to_string(feature->GetId());
}

/// What one activity names in some way.
using Relation = ObjectList (*)(ObjectRef activity);

inline ObjectList ChildrenOf(ObjectRef activity) {
  auto* tree = As<ZEMIQPFChildManagement>(activity);
  return Take(tree ? tree->GetChildren("") : nullptr);
}
inline ObjectList Successors(ObjectRef activity) {
  auto* flows = As<ZEMIQPFFlowMgt>(activity);
  return flows ? flows->GetNextActivities("") : ObjectList();
}
inline ObjectList Predecessors(ObjectRef activity) {
  auto* flows = As<ZEMIQPFFlowMgt>(activity);
  return flows ? flows->GetPreviousActivities("") : ObjectList();
}
inline ObjectList Consumers(ObjectRef activity) {
  auto* flows = As<ZEMIQPFFlowMgt>(activity);
  return flows ? flows->GetNextProductActivities({}) : ObjectList();
}
inline ObjectList Suppliers(ObjectRef activity) {
  auto* flows = As<ZEMIQPFFlowMgt>(activity);
  return flows ? flows->GetPreviousProductActivities({}) : ObjectList();
}
inline ObjectList Awaited(ObjectRef activity) {
  const int kind = All_Constraints;
  ObjectList* list = nullptr;
  auto* constraints = As<ZEMIQPFProcessConstraintsMgt>(activity);
  if (constraints) constraints->GetConstraints(&kind, &list, nullptr);
  return Take(list);
}
inline ObjectList Waiting(ObjectRef activity) {
  ObjectList* list = nullptr;
  auto* constraints = As<ZEMIQPFProcessConstraintsMgt>(activity);
  if (constraints) constraints->GetConstrainedActivities(All_Constraints, &list);
  return Take(list);
}
inline ObjectList ItemsOf(ObjectRef activity) {
  auto* items = As<ZEMIQPFItemMgt>(activity);
  return Take(items ? items->GetItems("", ZEMIQPFItemMgt::AnyAssignment) : nullptr);
}
inline ObjectList ResourcesOf(ObjectRef activity) {
  auto* resources = As<ZEMIQPFResourceManagement>(activity);
  return Take(resources ? resources->GetResources("", ZEMIQPFResourceManagement::AllLinkTypes)
                        : nullptr);
}

/// The objects that the user attributes give.
inline ObjectList AttributeObjectsOf(ObjectRef activity) {
  auto* holder = As<ZEMIQPFActivity>(activity);
  ObjectList objects;
  for (const ZEMUnicodeString& name : Take(holder ? holder->GetAttrList() : nullptr)) {
    const CORBAAny value = holder->GetAttributeValue(name);
    if (value.type() == CORBAAny::Object) objects.Append(value.Get<ZEMBaseUnknown_var>());
    objects.AppendAll(value.Get<ObjectList>());
  }
  return objects;
}

inline bool HasCycle(const ObjectList& activities, Relation relation) {
  std::map<ZEMSpecObject*, bool> isOnPath;
  const auto leadsBack = [&](const auto& self, ObjectRef activity) -> bool {
    const auto [entry, isNew] = isOnPath.emplace(As<ZEMSpecObject>(activity), true);
    if (!isNew) return entry->second;
    for (const auto& next : relation(activity)) {
      if (self(self, next)) return true;
    }
    return entry->second = false;
  };
  return std::ranges::any_of(activities, [&](auto& each) { return leadsBack(leadsBack, each); });
}

inline void ExpectInverse(const ObjectList& activities, Relation forward, Relation backward,
                          const char* what) {
  std::vector<std::string> forwards, backwards;
  for (const auto& one : activities) {
    const auto collect = [&](Relation relation, auto record) {
      for (const auto& other : relation(one)) {
        EXPECT_TRUE(IsLiveFeature(other)) << what << " of " << NameOf(one);
        if (ContainerOf(other) == ContainerOf(one)) record(NameOf(other));
      }
    };
    collect(forward, [&](auto other) { forwards.push_back(NameOf(one) + " > " + other); });
    collect(backward, [&](auto other) { backwards.push_back(other + " > " + NameOf(one)); });
  }
  std::ranges::sort(forwards);
  std::ranges::sort(backwards);
  EXPECT_EQ(forwards, backwards) << what;
}

inline void ExpectBothEnds(const ObjectList& flows, const Side& inputs, const Side& outputs) {
  for (const auto& flow : flows) {
    EXPECT_TRUE(FarActivity(flow, inputs)) << NameOf(flow) << " has no source";
    EXPECT_TRUE(FarActivity(flow, outputs)) << NameOf(flow) << " has no target";
  }
}

inline void ExpectSoundStructure(const ZEMDocument_var& document) {
  const ObjectList activities = Members<ZEMIQPFAbstractActivity>(document);
  ASSERT_FALSE(HasCycle(activities, ChildrenOf)) << "An activity lies below itself";
  ExpectBothEnds(Members<ZEMIQPFControlFlow>(document), kControlInputs, kControlOutputs);
  ExpectBothEnds(Members<ZEMIQPFProductFlow>(document), kProductInputs, kProductOutputs);
  ExpectInverse(activities, Successors, Predecessors, "control flows");
  ExpectInverse(activities, Consumers, Suppliers, "product flows");
  ExpectInverse(activities, Awaited, Waiting, "constraints");
  for (const ZEMIQPFAbstractActivity_var activity : activities) {
    // Else no process hears of the edits below it.
    if (!FeatureOf(activity).GetCfgFather().empty()) {
      EXPECT_TRUE(FatherOf(activity)) << NameOf(activity) << " is shown but in no process";
    }
    if (const auto father = activity->GetFatherActivity()) {
      EXPECT_THAT(ChildrenOf(father), testing::Contains(activity)) << NameOf(activity);
    }
    for (const Relation relation : {ItemsOf, ResourcesOf, AttributeObjectsOf}) {
      for (const auto& object : relation(activity)) {
        EXPECT_TRUE(IsLiveFeature(object)) << NameOf(activity) << " lists " << NameOf(object);
      }
    }
  }
}

/// The roots of all the processes of the document: those that it lists first, then those of the
/// activities that stay at the top unlisted, as a copy that no father took. Each may have
/// executions.
inline ObjectList RootsOf(const ZEMDocument_var& document) {
  const ZEMIQPFProcessContainer_var plan = document->GetRootContainer();
  ObjectList roots = Take(plan->GetAllRootActivities());
  for (const ZEMIQPFAbstractActivity_var node : Members<ZEMIQPFAbstractActivity>(document)) {
    roots.Append(node->GetActivityRoot());
  }
  roots.RemoveDuplicates();
  return roots;
}

/// The executions of that identifier in all the processes of the document.
inline ObjectList ExecutionsIn(const ZEMDocument_var& document, const char16_t* id) {
  ObjectList executions;
  for (const auto& root : Answering<ZEMIQPFExecutionMgt>(RootsOf(document))) {
    if (const ZEMIQPFExecution_var execution = Adopt(root->FindExecution(id))) {
      executions.Append(execution);
    }
  }
  return executions;
}

/// Whether the times of an activity are compared.
using IsCompared = std::function<bool(ObjectRef activity)>;

/// A line for each activity at or below `root`, with the times of its mirror in the execution of
/// that identifier where its mirrors belong: that of its own process, which may be another one.
inline std::string TimesIn(const char16_t* id, ObjectRef root, const IsCompared& isCompared) {
  std::ostringstream text;
  text << NameOf(root);
  const ObjectList dynamics = Take(GetDynamicActivities(As<ZEMIQPFAbstractActivity>(root), id));
  // Also one that several fathers show.
  EXPECT_LE(dynamics.Size(), 1) << NameOf(root) << " is mirrored more than once";
  const ZEMIQPFDynamicActivity_var dynamic = dynamics.FirstOrEmpty();
  if (dynamic && isCompared(root)) {
    text << ' ' << dynamic->GetBeginningValue() << ".." << dynamic->GetEndValue();
  }
  text << '\n';
  for (const auto& child : ChildrenOf(root)) text << TimesIn(id, child, isCompared);
  return text.str();
}

/// Whether the active relations of these executions compute a time from itself, by way of others.
/// Control flows that close a loop do it, and so does a flow between an activity and a father that
/// shows it. Each change goes round such a loop once more, so that the times on it tell of the
/// history of the executions as much as of the process.
inline bool HasLoopOfTimes(const ObjectList& executions) {
  std::vector<ZEMBaseUnknown_var> times;
  std::map<ZEMBaseUnknown*, ObjectList> computedFrom;
  for (const ZEMIContainer_var& execution : Answering<ZEMIContainer>(executions)) {
    for (const auto& dynamic : execution->ListMembers(ZEMIQPFDynamicActivity::MetaObject())) {
      for (const Attribute key : {Attribute(kBeginRel), Attribute(kBeginRelNP), Attribute(kCTRel),
                                  Attribute(kCTRelNC), Attribute(kEndRel)}) {
        const ZEMIKvoRelation_var relation = FeatureOf(dynamic).GetSpecObject(key);
        if (!relation || !relation->IsActivated()) continue;
        for (const ZEMBaseUnknown_var& input : relation->InParameters()) {
          times.push_back(input);
          computedFrom[input.get()].AppendAll(relation->OutParameters());
        }
      }
    }
  }
  // Depth first, with a stack of its own: a long row of activities is a long path of times.
  std::map<ZEMBaseUnknown*, bool> isOnPath;
  for (const ZEMBaseUnknown_var& start : times) {
    if (!isOnPath.emplace(start.get(), true).second) continue;
    // Each time on the path, with how many of those computed from it have been visited.
    std::vector<std::pair<ZEMBaseUnknown*, int>> path{{start.get(), 0}};
    while (!path.empty()) {
      auto& [time, visited] = path.back();
      const ObjectList& next = computedFrom[time];
      if (visited == next.Size()) {
        isOnPath[time] = false;
        path.pop_back();
        continue;
      }
      ZEMBaseUnknown* successor = next[++visited].get();
      const auto [entry, isNew] = isOnPath.emplace(successor, true);
      if (!isNew && entry->second) return true;
      if (isNew) path.emplace_back(successor, 0);
    }
  }
  return false;
}

/// Every execution of that identifier that has followed the edits of the document agrees with one
/// that is made now, unless the times of both lie on a loop. The processes may show each other's
/// activities, whose mirrors lie in the executions of their own processes: each process that has
/// an execution of that identifier gets a fresh one first, all of them are compared, and the fresh
/// ones removed again. An execution that held such mirrors and has been removed is made anew only
/// when one that shows them is taken up after a load: until then `mayLackForeign` says so, and a
/// mirror that it held is compared only where there is one.
inline void ExpectFreshTimes(const ZEMDocument_var& document, const char16_t* id,
                             bool mayLackForeign = false) {
  constexpr const char16_t* kFresh = u"fresh";
  const ObjectList roots = RootsOf(document);
  std::vector<ZEMIQPFExecutionMgt_var> followed;
  for (const auto& root : Answering<ZEMIQPFExecutionMgt>(roots)) {
    if (!Adopt(root->FindExecution(id))) continue;
    ZEMIQPFExecution_var fresh;
    ASSERT_EQ(root->CreateExecution(kFresh, Out(fresh), true, nullptr), S_OK);
    followed.push_back(root);
  }
  const bool isLooping =
      HasLoopOfTimes(ExecutionsIn(document, id)) && HasLoopOfTimes(ExecutionsIn(document, kFresh));
  for (const ZEMIQPFExecutionMgt_var& root : followed) {
    const IsCompared isCompared = [&](ObjectRef activity) {
      const ZEMIQPFAbstractActivity_var node = activity;
      return !mayLackForeign || !node ||
             As<ZEMSpecObject>(node->GetActivityRoot()) == As<ZEMSpecObject>(root) ||
             !Take(GetDynamicActivities(node.get(), id)).empty();
    };
    if (!isLooping) {
      EXPECT_EQ(TimesIn(id, root, isCompared), TimesIn(kFresh, root, isCompared))
          << "in the process of " << NameOf(root);
    }
  }
  // Those made for the mirrors of other processes go too, so that each comparison starts afresh.
  for (const auto& owner : Answering<ZEMIQPFExecutionMgt>(roots)) {
    if (const ZEMIQPFExecution_var made = Adopt(owner->FindExecution(kFresh))) {
      owner->RemoveExecution(made.get());
      ZEMIContainer_var(made)->remove();
    }
  }
}

/// What a caller can read of the activities, a line for each.
inline std::string Describe(const ZEMDocument_var& document) {
  std::ostringstream text;
  for (const ZEMIQPFAbstractActivity_var node : Members<ZEMIQPFAbstractActivity>(document)) {
    text << NameOf(node) << ' ' << node->GetName().str() << ' ' << node->GetLabel().str() << " in "
         << NameOf(node->GetFatherActivity());
    if (const ZEMIQPFActivity_var activity = node) {
      text << ' ' << activity->GetSpecifiedBeginning() << '+' << activity->GetSpecifiedCycleTime();
    }
    for (const Relation relation : {ChildrenOf, Successors, Predecessors, Consumers, Suppliers,
                                    Awaited, ItemsOf, ResourcesOf, AttributeObjectsOf}) {
      text << " |";
      for (const auto& other : relation(node)) text << ' ' << NameOf(other);
    }
    text << '\n';
  }
  return text.str();
}

}  // namespace zenthra::test
