// Deleting a position.

#include "assignments/positions/ZEMQPFPositionServices.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/interfaces/ZEMIPcsPositionMgt.h"
#include "platform/documents/DataManagement.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/features/ZEMSpecObjectExt.h"
#include "platform/frame/Visualization.h"
#include "platform/process_interfaces/ZEMIPcsPosition.h"
#include "platform/runtime/Binding.h"

namespace zenthra {
namespace {

// Holders that do not answer as ZEMIPcsPositionMgt are passed over, and a holder that occurs twice
// is asked twice.
void Unlist(const ZEMIPcsPosition_var& position, const ObjectList& holders) {
  for (const auto& holder : Answering<ZEMIPcsPositionMgt>(holders)) {
    holder->RemovePosition(position.get());
  }
}

}  // namespace

class ZEMELifeCyclePosition : public ZEMSpecLifeCycleObjectExt {
  ZEM_COMPONENT(ZEMELifeCyclePosition);

 public:
  // Whatever is needed after the deletion is fetched first, because the position can no longer be
  // asked for it then. A position that has already expired is left alone.
  void remove(int closing) override {
    if (IsExpired()) return;
    const ZEMIPcsPosition_var position = this;
    const ZEMSpecObject& feature = FeatureOf(this);
    const ZEMIContainer_var container = feature.Container();
    const ZEMDocument_var document = feature.GetDocument();
    ZEMBaseUnknown_var component;
    position->GetComponent(Out(component));

    // Logged while the position still exists, since the entry is made from the object itself.
    if (auto* log = As<ZEMKQDMLog1>(document)) log->LogDeletion(position);
    // Any value other than 0 skips the unlisting and leaves the holders' lists as they are.
    if (closing == 0) {
      // An activity is asked once for each of its entries; then come the holders of other kinds.
      Unlist(position, feature.ListPointing(Keys::GetKeyPhysicalActivityLstPositions));
      // Asked for anew after the first pass, so this list reflects the removals just made.
      Unlist(position, feature.ListPointing());
    }
    ZEMSpecLifeCycleObjectExt::remove(closing);
    ZEMQPFPositionServices::RefreshPositionContainerInPPR(container, document.get(),
                                                          ZEMQPFPositionServices::kAfterRemoval);
    // Comes last, so that the component is drawn without the position.
    Redraw(component);
  }
};

ZEM_IMPLEMENT(ZEMELifeCyclePosition, DirectExtension, LifeCycleObject, "QPFPosition");
ZEM_BOA(LifeCycleObject, ZEMELifeCyclePosition);

}  // namespace zenthra
