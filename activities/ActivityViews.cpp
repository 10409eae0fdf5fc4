// How an activity presents itself to the platform's trees, searches and viewers.

#include "activities/ZEMQPFSortUtilities.h"
#include "foundation/interfaces/ZEMIQPFWhere.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/frame/Visualization.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFPPRObject.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/HostObserver.h"

namespace zenthra {

class ZEMEQPFPPRObject : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMEQPFPPRObject);

 public:
  // Adds to the caller's list and does not clear it, so children already in it stay in front.
  // Without child management, or without a list from it, the call fails and leaves the list as it
  // was.
  HRESULT GetChildren(ObjectList& ioChildren) {
    auto* management = As<ZEMIQPFChildManagement>(this);
    ObjectList* children = management ? management->GetChildren({}) : nullptr;
    if (!children) return E_FAIL;
    // The list belongs to this method from here on and is freed on return, after its entries have
    // been appended.
    const std::unique_ptr<ObjectList> owned(children);
    // Sorts in place, before the append. The children are handed over even if sorting fails, and
    // the caller sees that failure in the result.
    const HRESULT result = ZEMQPFSortUtilities::DoQuickSort(this, children);
    ioChildren.AppendAll(*children);
    return result;
  }
};

ZEM_IMPLEMENT(ZEMEQPFPPRObject, Extension, ZEMBaseUnknown, "Activity");
ZEM_TIE(ZEMIQPFPPRObject, ZEMEQPFPPRObject);

class ZEMEQPFWhereActivity : public ZEMIQPFWhere {
  ZEM_COMPONENT(ZEMEQPFWhereActivity);

 public:
  HRESULT GetContainer(ZEMIContainer** ioContainer) override {
    if (!ioContainer) return E_FAIL;
    // The parameter goes in and out: a container already in it is taken over here and held until
    // the method returns, after the new one has been written. Callers must therefore initialise
    // the pointer.
    const ZEMIContainer_var former = Adopt(*ioContainer);
    return QueryIntoOrFail(ContainerOf(this), ioContainer);
  }
};

ZEM_IMPLEMENT(ZEMEQPFWhereActivity, DirectExtension, ZEMIQPFWhere, "PhysicalActivity",
              "OrgProcess");
ZEM_BOA(ZEMIQPFWhere, ZEMEQPFWhereActivity);

class ZEMEPCSActivityAlias : public ZEMIAlias {
  ZEM_COMPONENT(ZEMEPCSActivityAlias);

 public:
  void SetAlias(const ZEMUnicodeString& alias) override {
    // Must be read before the name is set, because GetAlias returns the display name itself and
    // would give the new one afterwards.
    const ZEMUnicodeString former = GetAlias();
    ZEMISpecObject_var(this)->SetDisplayName(alias);
    // The host is told the former alias to update its cache. An activity without a container is
    // renamed without that message.
    if (ZEMIContainer* container = ContainerOf(this)) {
      TellHost("ZEMUpdateAliasCache", {this, container}, former);
    }
  }

  ZEMUnicodeString GetAlias() override { return ZEMISpecObject_var(this)->GetDisplayName(); }
};

ZEM_IMPLEMENT(ZEMEPCSActivityAlias, DirectExtension, ZEMIAlias, "Activity");
ZEM_BOA(ZEMIAlias, ZEMEPCSActivityAlias);

class ZEMQPFVisuActivity : public ZEMIObjVisualization {
  ZEM_COMPONENT(ZEMQPFVisuActivity);

 public:
  HRESULT Visualize() override {
    // The activity draws nothing itself; its document does, and without one that can be visualised
    // the call fails.
    auto* document = As<ZEMIObjVisualization>(ZEMSpecGetObjectDocument(this));
    return document ? document->Visualize() : E_FAIL;
  }
};

ZEM_IMPLEMENT(ZEMQPFVisuActivity, DirectExtension, ZEMIObjVisualization, "Activity");
ZEM_BOA(ZEMIObjVisualization, ZEMQPFVisuActivity);

}  // namespace zenthra
