// The relation that computes how long a dynamic activity with children takes.

#include "foundation/ZEMKeySetProcessModel.h"
#include "platform/process_interfaces/ZEMIQPFDynamicActivity.h"
#include "timing/TimeRelation.h"

namespace zenthra {

/// The latest of the children's ends and the own beginning, at least 0, less that beginning.
class ZEMQPFCycleTimeRelation : public TimeRelation {
  ZEM_COMPONENT(ZEMQPFCycleTimeRelation);

 public:
  bool Evaluate() override {
    ZEMSpecObject& relation = Feature();
    AttributeRef beginning;
    double latest = 0.0;
    ForEachInput(relation, [&](AttributeRef input) {
      if (!beginning && IsBeginning(input)) beginning = input;
      latest = Latest(latest, RealAt(input));
    });
    return Conclude(relation, beginning ? latest - RealAt(beginning) : latest);
  }

 private:
  static bool IsBeginning(AttributeRef input) {
    if (input.attribute == Keys::GetKeyDynamicActivitynewBeginning(input.feature)->GetId()) {
      return true;
    }
    auto* dynamic = As<ZEMIQPFDynamicActivity>(HolderOfLiteral(input));
    return dynamic && dynamic->GetBeginning() == input.feature;
  }
};

ZEM_IMPLEMENT_TIME_RELATION(ZEMQPFCycleTimeRelation, "QPFCTRelation");

}  // namespace zenthra
