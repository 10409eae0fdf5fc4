// What process documents and library documents share: they create or initialise their containers
// and listen to the changes of their features.

#pragma once

#include "platform/documents/ZEMDocument.h"

namespace zenthra {

class ZEMQPFDocumentInit : public ZEMInit {
 public:
  ZEMBaseUnknown* GetRootContainer(const char* interfaceName) override {
    return QueryByName(Document().GetRootContainer(), interfaceName);
  }

 protected:
  ZEMDocument& Document() const { return *As<ZEMDocument>(this); }

  /// A document without containers is new, whatever it has been told: it gets a root container of
  /// that late type. Any other has its containers initialised, in their order, once its processes
  /// are found sound (a ZEMQPFInputError says why they are not).
  void InitContainers(const char* rootContainerType);

  /// Calls `handler` with the objects that each such event of the document concerns.
  void ListenToFeatures(ZEMCallbackEvent event, std::function<void(const ObjectList&)> handler);
};

}  // namespace zenthra
