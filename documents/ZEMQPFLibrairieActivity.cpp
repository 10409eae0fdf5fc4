// The document of an activity library. It announces the changes of its types.

#include "documents/ZEMQPFDocumentInit.h"
#include "foundation/Notify.h"
#include "foundation/ZEMQPFStrings.h"
#include "foundation/interfaces/ZEMIQPFLibraryContainer.h"
#include "platform/process_interfaces/ZEMIQPFAbstractActivity.h"
#include "platform/process_interfaces/ZEMIQPFActivityType.h"
#include "platform/runtime/Binding.h"

namespace zenthra {

class ZEMQPFLibrairieActivity : public ZEMQPFDocumentInit {
  ZEM_COMPONENT(ZEMQPFLibrairieActivity);

 public:
  // The containers come first, so whatever their initialisation changes is not announced by this
  // handler, which is not yet registered.
  void Init(bool) override {
    InitContainers(ZEMQPFStrings::QPFLibCont);
    ListenToFeatures(ZEMIDocEvents::kFeatureChange, [this](const ObjectList& path) {
      for (const auto& feature : Answering<ZEMISpecObject>(path)) AnnounceChange(feature);
    });
  }

 private:
  // A changed activity type is announced on its root, with its super type, and then on itself.
  // Another feature, such as a parameter, is reported as a change of its container.
  void AnnounceChange(const ZEMISpecObject_var& feature) const {
    if (Answers<ZEMIQPFAbstractActivity>(feature)) {
      const ZEMIQPFActivityType_var type = feature;
      const ZEMIQPFActivityType_var superType = type ? type->GetSuperType() : nullptr;
      DispatchOnRootOf(feature, ZEMQPFActivityNotification(QPFActivityModified, superType));
      Notify(QPFActivityModified, feature);
    } else if (const ZEMIQPFLibraryContainer_var library = Document().GetRootContainer()) {
      // The empty name makes the library give its start-up of PhysicalActivity, so listeners for
      // such changes have one fixed object to subscribe to, whichever feature changed.
      DispatchOn(library->GetActivityType({}),
                 ZEMQPFActivityNotification(QPFActivityTypeModified, ContainerOf(feature)));
    }
  }
};

ZEM_IMPLEMENT(ZEMQPFLibrairieActivity, Extension, ZEMInit, "act");
ZEM_BOA(ZEMInit, ZEMQPFLibrairieActivity);

}  // namespace zenthra
