/*
 * Sets up the containers of a document, new or loaded, and passes feature notifications on to a
 * handler. A document without containers gets its root container and is finished; a loaded one is
 * checked first and then initialised in an order that suits the dependencies.
 */
#include "documents/ZEMQPFDocumentInit.h"

#include "documents/SoundProcesses.h"
#include "documents/ZEMQPFContainerServices.h"

namespace zenthra {

void ZEMQPFDocumentInit::InitContainers(const char* rootContainerType) {
  ZEMICompoundContainer& compound = *Document().GetCompoundContainer();
  std::vector<ZEMIContainer_var> containers = compound.Containers();
  if (containers.empty()) {
    if (const ZEMInit_var root = compound.CreateContainer(rootContainerType)) root->Init(true);
    return;
  }
  // Before anything rests on what the file holds.
  RequireSoundProcesses(Document());
  // Time constraints rest on the activities of the other containers.
  std::ranges::stable_partition(containers, [](const ZEMIContainer_var& container) {
    return !container->IsAKindOf("ZEMPcsTimeCstCont");
  });
  InitAsLoaded(containers);
}

void ZEMQPFDocumentInit::ListenToFeatures(ZEMCallbackEvent event,
                                          std::function<void(const ObjectList&)> handler) {
  Document().Events().AddCallback(
      this, event, [handler = std::move(handler)](const ZEMCallbackCall& call) {
        // Other kinds of notification under the same event are ignored, so the handler runs only
        // when there is a path to give it.
        if (const auto* change = As<ZEMSpecNotification>(call.notification)) {
          handler(change->GetPath());
        }
      });
}

}  // namespace zenthra
