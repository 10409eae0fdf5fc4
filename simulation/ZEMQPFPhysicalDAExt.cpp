// A dynamic activity that stands for a physical one, with that one's attributes, children, items
// and resources. Only children are translated: other lists hold static activities.

#include "foundation/ZEMQPFStrings.h"
#include "foundation/interfaces/ZEMICSPState.h"
#include "foundation/interfaces/ZEMIQPFMonoProcessContainer.h"
#include "platform/knowledge/ZEMIKvoParm.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFExecution.h"
#include "platform/process_interfaces/ZEMIQPFExecutionMgt.h"
#include "platform/process_interfaces/ZEMIQPFItemMgt.h"
#include "platform/process_interfaces/ZEMIQPFPrivateChildMgt.h"
#include "platform/process_interfaces/ZEMIQPFResourceManagement.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Environment.h"
#include "simulation/ZEMEExecution.h"
#include "simulation/ZEMQPFDynamicActivityExt.h"

namespace zenthra {

// Extends the forwarding of the base class to four more interfaces: attributes and times,
// children, items, and resources. Plain operations go through Pass or PassOr, while overloaded
// ones are called on a handle to the static activity. Lists of children take a longer path: the
// static children are fetched, the execution that holds their dynamic activities is found, and the
// list is translated there. The registrations at the end tie the interfaces to "DynamicActivity"
// under the condition IsAPhysicalDA.
class ZEMQPFPhysicalDAExt : public ZEMQPFDynamicActivityExt {
  ZEM_COMPONENT(ZEMQPFPhysicalDAExt);

  using Physical = ZEMIQPFActivity;
  using Children = ZEMIQPFChildManagement;
  using Items = ZEMIQPFItemMgt;
  using Resources = ZEMIQPFResourceManagement;
  using Assignment = ZEMQPFAssignmentType;
  using LinkType = Resources::ZEMQPFResourceLinkType;
  using Input = const ZEMIQPFProductIO_var&;
  using Object = const ZEMBaseUnknown_var&;

 public:
  // ZEMIQPFActivity

  void SetSpecifiedCycleTime(double time) { Pass(&Physical::SetSpecifiedCycleTime, time); }
  double GetSpecifiedCycleTime() { return Pass(&Physical::GetSpecifiedCycleTime); }
  void SetSpecifiedBeginning(double time) { Pass(&Physical::SetSpecifiedBeginning, time); }
  double GetSpecifiedBeginning() { return Pass(&Physical::GetSpecifiedBeginning); }
  void SetCalculatedCycleTime(double time) { Pass(&Physical::SetCalculatedCycleTime, time); }
  double GetCalculatedCycleTime() { return Pass(&Physical::GetCalculatedCycleTime); }
  void SetCalculatedBeginTime(double time) { Pass(&Physical::SetCalculatedBeginTime, time); }
  double GetCalculatedBeginTime() { return Pass(&Physical::GetCalculatedBeginTime); }
  char16_t* GetOperatorLabel() { return Pass(&Physical::GetOperatorLabel); }
  bool HasAttribute(Text name) { return Pass(&Physical::HasAttribute, name); }
  CORBAAny GetAttributeValue(Text name) { return Pass(&Physical::GetAttributeValue, name); }
  void RemoveAttribute(Text name) { Pass(&Physical::RemoveAttribute, name); }

  void SetAttributeValue(Text name, const CORBAAny& value) {
    Pass(&Physical::SetAttributeValue, name, value);
  }

  void AddAttribute(Text name, TCKind kind, Text text) {
    Pass(&Physical::AddAttribute, name, kind, text);
  }

  TextList* GetAttrList() {
    // Pass alone would give a null pointer without a static activity. The check turns that case
    // into an empty list, which the caller owns like any other.
    return StaticActivityOf(this) ? Pass(&Physical::GetAttrList) : HandOut(TextList());
  }

  // ZEMIQPFChildManagement

  HRESULT InsertChild(Object, ZEMBaseUnknown_var&) { return E_NOTIMPL; }
  void CreateDetailDocument(Text) {}
  void RemoveAllChildren() { Pass(&Children::RemoveAllChildren); }
  // Counts what GetStoredChildren lists, whatever the switch in GetChildren says, so the number
  // can differ from the size of the list that GetChildren gives.
  int GetNumberOfChildren(Text type) { return Take(GetStoredChildren(type)).Size(); }

  ZEMIQPFAbstractActivity_var AddChild(Object child) {
    return Translate(Pass(&Children::AddChild, child));
  }

  ZEMIQPFAbstractActivity_var CreateChild(Text type) {
    return Translate(Pass(&Children::CreateChild, type));
  }

  ObjectList* GetChildren(Text type) {
    return IsSwitchOn("KRZ_PLM_NO_PRIVATE_CHILD") ? GetStoredChildren(type)
                                                  : GetChildrenWithPrivate(type);
  }

  ObjectList* GetChildrenWithPrivate(Text type) {
    // The private children are asked of this dynamic activity, not of the static one. Only when it
    // lacks that interface do the stored children stand in.
    auto* privateChildren = As<ZEMIQPFPrivateChildMgt>(this);
    return privateChildren ? privateChildren->GetPrivateChildren(type) : GetStoredChildren(type);
  }

  ObjectList* GetStoredChildren(Text type) {
    // Children of an activity detailed by another process have their dynamic activities in that
    // process's execution, so a search in this container would miss them. Without such an
    // execution, this one's container is searched.
    const ZEMIContainer_var detail = GetDetailContainer();
    return HandOut(DynamicsOfAll(detail ? detail.get() : ContainerOf(this),
                                 Take(Pass(&Children::GetStoredChildren, type))));
  }

  /// The execution of the same identifier in the process that details the activity.
  ZEMIContainer_var GetDetailContainer() {
    // Goes from the detailing process to its root, and from there to the execution. If this
    // execution's identifier is "E7", the root is asked for its own "E7". A missing detail, root
    // or identifier ends the chain with null. Nothing is created on the way, unlike in
    // ZEMQPFSimulationContExt::HomeOf.
    const ZEMIQPFMonoProcessContainer_var detail = Pass(&Children::GetDetailContainer);
    const ZEMIQPFExecutionMgt_var owner = detail ? detail->GetActivityRoot() : nullptr;
    const auto id = owner ? SimuIdOf(ContainerOf(this)) : std::nullopt;
    return Adopt(id ? owner->FindExecution(id->c_str()) : nullptr);
  }

  // ZEMIQPFItemMgt. The removals give 1 whatever the static activity answers.

  ZEMBaseUnknown_var AddItem(Object item, int mode, Assignment type) {
    // AddItem is overloaded, so &Items::AddItem would not tell Pass which one is meant. The call
    // is therefore made on the handle, with the same test for a missing static activity.
    const ZEMIQPFItemMgt_var items = StaticActivityOf(this);
    return items ? items->AddItem(item, mode, type) : nullptr;
  }

  ZEMBaseUnknown_var AddItem(Object item) {
    const ZEMIQPFItemMgt_var items = StaticActivityOf(this);
    return items ? items->AddItem(item) : nullptr;
  }

  void AddActivitySpecification(const ZEMICSPState_var& state, Item item, Input input,
                                Text itemType, int mode = Items::kAsLink) {
    Assign(state, item, input, itemType, mode, Items::Plain);
  }

  /// The state is kept only when it is a ZEMICSPState too.
  void AddActivitySpecification(const ZEMIKvoParm_var& state, Item item, Input input, Text itemType,
                                int mode, Assignment type) {
    // A state of another kind becomes null in this conversion, and the assignment still goes ahead
    // without it.
    Assign(ZEMICSPState_var(state), item, input, itemType, mode, type);
  }

  // Here the state is passed on unconverted, so one that is no ZEMICSPState still reaches the
  // static activity, unlike with the overload that takes a mode and a type.
  void AddActivitySpecification(const ZEMIKvoParm_var& state, Item item, Input input,
                                Text itemType) {
    Assign(state, item, input, itemType, Items::kAsLink, Items::Plain);
  }

  ZEMBaseUnknown_var CreateActivitySpecification(const ZEMIKvoParm_var& state, Item item,
                                                 Input input, Text itemType, int mode,
                                                 Assignment type, int notify) {
    return Pass(&Items::CreateActivitySpecification, state, item, input, itemType, mode, type,
                notify);
  }

  ObjectList AddMultipleItems(const ObjectList& items, int mode, Assignment type,
                              const ZEMRawCollint* types) {
    return Pass(&Items::AddMultipleItems, items, mode, type, types);
  }

  ObjectList AddMultipleActSpecs(const ZEMIKvoParm_var& state, const ObjectList& items,
                                 const ObjectList& inputs, Text itemType, int mode, Assignment type,
                                 const ZEMRawCollint* types) {
    return Pass(&Items::AddMultipleActSpecs, state, items, inputs, itemType, mode, type, types);
  }

  // The 1 also comes back when there is no static activity, so callers cannot learn from it
  // whether anything was removed.
  int RemoveItem(Object item, Assignment type) {
    Pass(&Items::RemoveItem, item, type);
    return 1;
  }

  int RemoveActivitySpecification(const ZEMIQPFActivitySpecification_var& specification) {
    Pass(&Items::RemoveActivitySpecification, specification);
    return 1;
  }

  int RemoveMultipleItems(const ObjectList& items, Assignment type) {
    Pass(&Items::RemoveMultipleItems, items, type);
    return 1;
  }

  int RemoveMultipleActSpecs(const ObjectList& specifications) {
    Pass(&Items::RemoveMultipleActSpecs, specifications);
    return 1;
  }

  int GetNumberOfItems(Assignment mask) {
    return Take(GetItems(ZEMQPFUnicodes::Item, mask)).Size();
  }
  // Gives null, not an empty list, without a static activity.
  ObjectList* GetItems(Text filter, Assignment mask) {
    return Pass(&Items::GetItems, filter, mask);
  }
  // The third argument picks the overload: with a text the answer is always empty, and only the
  // one with an Assignment asks the static activity.
  ObjectList GetActivitySpecification(Item, Input, Text) { return {}; }

  ObjectList GetActivitySpecification(Item item, Input input, Assignment type) {
    const ZEMIQPFItemMgt_var items = StaticActivityOf(this);
    return items ? items->GetActivitySpecification(item, input, type) : ObjectList();
  }

  // Without a static activity the answer is "no" rather than an error. S_FALSE passes a SUCCEEDED
  // test, so compare with S_OK to learn whether the item is assigned.
  HRESULT HasItemAssigned(const ZEMIQPFItem* item, Assignment mask) {
    return PassOr(S_FALSE, &Items::HasItemAssigned, item, mask);
  }

  HRESULT SubActivitiesForItem(const ZEMIQPFItem* item, ObjectList* ioActivities, Assignment mask) {
    return PassOr(S_FALSE, &Items::SubActivitiesForItem, item, ioActivities, mask);
  }

  // ZEMIQPFResourceManagement

  HRESULT AddResource(Object resource, LinkType linkType, bool checkCycle) {
    // Changes to resources report E_FAIL when there is no static activity to change, whereas the
    // questions below answer S_FALSE.
    return PassOr(E_FAIL, &Resources::AddResource, resource, linkType, checkCycle);
  }

  HRESULT RemoveResource(Object resource, LinkType linkType) {
    return PassOr(E_FAIL, &Resources::RemoveResource, resource, linkType);
  }

  int GetNumberOfResources(LinkType linkType) {
    return Take(GetResources(ZEMQPFUnicodes::Resource, linkType)).Size();
  }

  ObjectList* GetResources(Text type, LinkType linkType) {
    return Pass(&Resources::GetResources, type, linkType);
  }

  HRESULT HasResourceAssigned(ZEMBaseUnknown* resource, LinkType linkType) {
    return PassOr(S_FALSE, &Resources::HasResourceAssigned, resource, linkType);
  }

  HRESULT SubActivitiesForResource(Object resource, ObjectList* ioActivities, LinkType linkType) {
    return PassOr(S_FALSE, &Resources::SubActivitiesForResource, resource, ioActivities, linkType);
  }

  // The activities listed are static ones, as the static activity gave them. A caller that needs
  // dynamic ones must look them up itself.
  ObjectList* GetActivitiesUsingResource(Object resource, int depth) {
    return Pass(&Resources::GetActivitiesUsingResource, resource, depth);
  }

  // The pointer is passed by reference, so the static activity sets the caller's own. Without one
  // it stays unset: initialise it, or read it only after success.
  HRESULT GetResourceRequirements(ObjectList*& oRequirements) {
    return PassOr(E_FAIL, &Resources::GetResourceRequirements, oRequirements);
  }

  HRESULT GetRsRqObjects(Object resource, int linkType, ObjectList*& oRequirements) {
    return PassOr(E_FAIL, &Resources::GetRsRqObjects, resource, linkType, oRequirements);
  }

 private:
  // The three AddActivitySpecification overloads end here, so that the choice among the static
  // activity's overloads is made once, with every argument given.
  void Assign(const ZEMIKvoParm_var& state, Item item, Input input, Text itemType, int mode,
              Assignment type) {
    const ZEMIQPFItemMgt_var items = StaticActivityOf(this);
    if (items) items->AddActivitySpecification(state, item, input, itemType, mode, type);
  }
};

ZEM_IMPLEMENT(ZEMQPFPhysicalDAExt, Extension, ZEMBaseUnknown, "DynamicActivity");
ZEM_TIE(ZEMIQPFActivity, ZEMQPFPhysicalDAExt);
ZEM_TIE(ZEMIQPFChildManagement, ZEMQPFPhysicalDAExt);
ZEM_TIE(ZEMIQPFItemMgt, ZEMQPFPhysicalDAExt);
ZEM_TIE(ZEMIQPFResourceManagement, ZEMQPFPhysicalDAExt);
// The same four interfaces are tied above and conditioned here. Keep both lists in step: an
// interface added only above would have no IsAPhysicalDA condition.
ZEM_CONDITION("DynamicActivity", ZEMIQPFActivity, IsAPhysicalDA);
ZEM_CONDITION("DynamicActivity", ZEMIQPFChildManagement, IsAPhysicalDA);
ZEM_CONDITION("DynamicActivity", ZEMIQPFItemMgt, IsAPhysicalDA);
ZEM_CONDITION("DynamicActivity", ZEMIQPFResourceManagement, IsAPhysicalDA);

}  // namespace zenthra
