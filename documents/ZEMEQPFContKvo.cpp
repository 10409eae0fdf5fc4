// The root container as the knowledge engine sees it: it publishes the document's products and
// resources, with what they publish, and holds no parameter itself.

#include "foundation/ZEMQPFStrings.h"
#include "platform/knowledge/ZEMIParmPublisher.h"
#include "platform/process_interfaces/ZEMIQPFProcessContainer.h"
#include "platform/runtime/Binding.h"

namespace zenthra {

// Both listings share one walk. CollectThrough takes the objects from Published and passes the
// same request on to each, so the class stores no children and each call reflects the products and
// resources of that moment.
class ZEMEQPFContKvo : public ZEMKvoInstanceAdapter {
  ZEM_COMPONENT(ZEMEQPFContKvo);

 public:
  ZEMIParmPublisher_var GetParmPublisher() { return this; }
  ZEMString InterfaceName() { return {}; }

  // Adding and removing have no effect, because the children are worked out from the process
  // container and not from a list kept here.
  void Append(const ZEMISpecObject_var&) override {}
  void RemoveChild(const ZEMISpecObject_var&) override {}

  void GetDirectChildren(const char* interfaceName,
                         ZEMListValZEMISpecObject_var& ioChildren) override {
    CollectThrough(&ZEMIParmPublisher::GetDirectChildren, interfaceName, ioChildren);
  }

  void GetAllChildren(const char* interfaceName,
                      ZEMListValZEMISpecObject_var& ioChildren) override {
    CollectThrough(&ZEMIParmPublisher::GetAllChildren, interfaceName, ioChildren);
  }

 private:
  using Listing = void (ZEMIParmPublisher::*)(const char*, ZEMListValZEMISpecObject_var&);

  /// What is both a product and a resource is published twice.
  ObjectList Published() override {
    const ZEMIQPFProcessContainer_var container = this;
    ObjectList published = Take(container->GetProducts());
    published.AppendAll(Take(container->GetResources()));
    // CollectThrough dereferences each publisher without a test, so whatever does not answer
    // ZEMIParmPublisher has to go here.
    published.RemoveIf([](const auto& object) { return !Answers<ZEMIParmPublisher>(object); });
    return published;
  }

  void CollectThrough(Listing listing, const char* interfaceName,
                      ZEMListValZEMISpecObject_var& ioChildren) {
    // A null name, or one that no type is found for, leaves ioChildren as it was.
    const ZEMMetaClass* interface = interfaceName ? QueryMetaObject(interfaceName) : nullptr;
    if (!interface) return;
    for (const ZEMIParmPublisher_var publisher : Published()) {
      // A publisher comes before what it lists itself. One that lacks the interface is left out
      // but still asked, since its children may have it.
      if (publisher->FindFace(interface)) ioChildren.Append(publisher);
      std::invoke(listing, *publisher, interfaceName, ioChildren);
    }
  }
};

ZEM_IMPLEMENT(ZEMEQPFContKvo, Extension, ZEMBaseUnknown, ZEMQPFStrings::ZEMQPFCont);
ZEM_TIE(ZEMILiteralsRoot, ZEMEQPFContKvo);
ZEM_TIE(ZEMIParmPublisher, ZEMEQPFContKvo);

}  // namespace zenthra
