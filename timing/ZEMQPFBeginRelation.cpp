// The two relations that compute when a dynamic activity begins. One of them is active at a time.

#include "foundation/ZEMKeySetProcessModel.h"
#include "platform/process_interfaces/ZEMIQPFDynamicActivity.h"
#include "platform/runtime/Fatal.h"
#include "timing/TimeRelation.h"

namespace zenthra {

/// With predecessors: the latest of their ends, at least 0, plus the specified beginning.
class ZEMQPFBeginRelation : public TimeRelation {
  ZEM_COMPONENT(ZEMQPFBeginRelation);

 public:
  bool Evaluate() override {
    if (IsExpired()) return false;
    ZEMSpecObject& relation = Feature();
    ZEMSpecObject* owner = relation.Father();
    ZEM_ASSERT(owner, "NULL!=Act");
    // The activity is only compared with the holders of inputs: its link is read, and no face of
    // either is asked for, which read memory all over a large execution at every beginning.
    const ZEMSpecObject* activity = owner->GetSpecObject(Keys::GetKeyDynamicActivityStaticActivity);
    if (!activity) {
      // Only a dynamic activity links to one.
      ZEM_ASSERT(Answers<ZEMIQPFDynamicActivity>(owner), "NULL_var!=DynAct");
      // An execution that does not follow its process outlives the activities deleted meanwhile.
      return false;
    }

    const AttributeId specified = Keys::GetKeyActivitynewSpecifiedBeginning(owner)->GetId();
    AttributeRef offset;
    double latest = 0.0;
    ForEachInput(relation, [&](AttributeRef input) {
      if (!offset && (input.attribute == specified || activity == HolderOfLiteral(input))) {
        offset = input;
      }
      if (input != offset) latest = Latest(latest, RealAt(input));
    });
    return Conclude(relation, offset ? latest + RealAt(offset) : latest);
  }
};

ZEM_IMPLEMENT_TIME_RELATION(ZEMQPFBeginRelation, "QPFBeginRelation");

/// Without: the sum of the inputs, which are the specified beginning and the father's beginning.
class ZEMQPFBeginRelationNP : public TimeRelation {
  ZEM_COMPONENT(ZEMQPFBeginRelationNP);

 public:
  bool Evaluate() override {
    ObjectList inputs = InParameters();
    inputs.RemoveDuplicates();
    double sum = 0.0;
    for (const ZEMIKvoParm_var& input : Answering<ZEMIKvoParm>(inputs)) sum += input->AsReal();
    return Conclude(Feature(), sum);
  }
};

ZEM_IMPLEMENT_TIME_RELATION(ZEMQPFBeginRelationNP, "QPFBeginRelationNP");

}  // namespace zenthra
