/*
 * Writes activities from the top down into the PROCESS section, each as a reference and, below the
 * top one, also as an instance with optional links to its items and resources. The first activity
 * written sets the section's root and opens a registry of reference identifiers. Those below look
 * their father up in it, so a father has to be written before its children. Once its children are
 * through, the top activity finishes the streams, drops the registry and connects the process to
 * the product structure.
 */
#include "export/ZEMEVexlStreamActivity.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "export/ProductTree.h"
#include "foundation/ProcessWalks.h"
#include "foundation/ZEMQPFStrings.h"
#include "platform/documents/ZEMIContainer.h"
#include "platform/exchange/ZEMIVexlExportManager.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFItemMgt.h"
#include "platform/process_interfaces/ZEMIQPFResourceManagement.h"
#include "platform/process_interfaces/ZEMIQPFVEXL.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Environment.h"
#include "platform/runtime/Immortal.h"

namespace zenthra {
namespace {

using Manager = ZEMIVexlExportManager;
using Services = ZEMVexlLightGeneratorServices;
/// Identifiers, from the top down.
using IdPath = std::vector<unsigned>;

constexpr const char* kProcessSection = "PROCESS";

/// The references of the activities, while a process is written. The manager has their instances.
std::optional<ZEMVexlLocalExportManager>& Registry() {
  // One registry serves the whole program and is made on the first call. The optional inside is
  // empty while no process is being written. Since it is shared, two exports must not be
  // interleaved.
  static Immortal<std::optional<ZEMVexlLocalExportManager>> registry;
  return *registry;
}

// Without an open registry the answer is 0, which no caller needs to treat as an error.
unsigned ReferenceId(ObjectRef activity) {
  const auto& registry = Registry();
  return registry ? registry->GetId(activity) : 0;
}

ZEMUnicodeString RootOf(Manager& manager, const char* section) {
  return manager.GetSection(section).GetAttributeValue(ROOT_S);
}

ZEMLightXmlElement AddTyped(ZEMLightXmlElement parent, const char* name, const char* type) {
  return Services::CreateVexlNodeWithAttribute(parent, name, XSI_TYPE_S, type);
}

// An activity that cannot be asked, or that declines, is left out. One that agrees is written if
// it has no container or lies in a process container; in any other container it is left out.
bool IsExported(ObjectRef activity) {
  ZEMIQPFVEXL* decision = As<ZEMIQPFVEXL>(activity);
  if (!decision || FAILED(decision->IsExportable())) return false;
  const ZEMIContainer* container = ContainerOf(activity);
  return !container || std::string_view(container->IsA()) == ZEMQPFStrings::QPFProcessCont;
}

// The walk starts at the activity and climbs, so the identifiers are collected from the bottom up
// and turned round at the end. Levels the manager has not streamed are left out: with streamed
// levels 12 and 30 and an unstreamed one between them, the path is 12, 30.
IdPath ActivityPath(const Manager& manager, ObjectRef activity) {
  IdPath path;
  for (const ZEMBaseUnknown_var& level : WithAncestors(activity)) {
    if (manager.IsStreamed(level)) path.push_back(manager.GetId(level));
  }
  std::ranges::reverse(path);
  return path;
}

// PathTo already runs from the top down, so nothing is reversed here. References are skipped
// because the path is made of instances.
IdPath ProductPath(const Manager& manager, const ZEMIProduct_var& product) {
  IdPath path;
  for (const ZEMIProduct_var& level : PathTo(product)) {
    if (SUCCEEDED(level->IsReference())) continue;
    // An instance may have been written only through something it is instantiated from, so the
    // search follows its references to the first one streamed. If there is none, the level is
    // missing from the path.
    const ZEMSpecObject* written = As<ZEMSpecObject>(level);
    while (written && !manager.IsStreamed(written)) written = written->Reference();
    if (written) path.push_back(manager.GetId(written));
  }
  return path;
}

// The role and the semantics belong together, and are therefore swapped as a pair when an activity
// changes from source to target.
struct LinkEnd {
  const char* role;
  const char* semantics;
};

constexpr LinkEnd kSource{"PLM_ImplementLink_Source", "Reference5"};
constexpr LinkEnd kTarget{"PLM_ImplementLink_Target", "Reference3"};

// Holds all that differs between the two sorts of link, so WriteLinks needs no case for either.
// sectionOfRoot names the section whose root is copied to the link section, and that root must
// have been set by then.
struct LinkKind {
  const char* section;
  const char* sectionOfRoot;
  const char* element;
  const char* discipline;
  LinkEnd activityEnd;
  LinkEnd productEnd;
};

// An activity implements its items, and is implemented by its resources.
constexpr LinkKind kItemLink{.section = "KRNFmiFunctionalModelImplementCnx",
                             .sectionOfRoot = kProcessSection,
                             .element = "KRNFmiProcessImplementCnx",
                             .discipline = "ProcessImplementLink",
                             .activityEnd = kSource,
                             .productEnd = kTarget};
constexpr LinkKind kResourceLink{.section = "KRNRmiResourceModelImplCnx",
                                 .sectionOfRoot = PRODUCT_STRUCTURE_S,
                                 .element = "PLMKRNImplCnx",
                                 .discipline = "KRNImplementLinksDiscipline",
                                 .activityEnd = kTarget,
                                 .productEnd = kSource};

// The order of the path is kept: 12, 30 gives two id children, 12 and then 30, inside one Ids
// element.
void WriteLinkEnd(ZEMLightXmlElement link, const LinkEnd& end, const IdPath& path) {
  const ZEMLightXmlElement relation = link.AddChild("PLMRelation");
  relation.AddChild("C_Role", end.role);
  relation.AddChild("C_Semantics", end.semantics);
  const ZEMLightXmlElement ids = relation.AddChild("Ids");
  for (const unsigned id : path) ids.AddChild("id", std::to_string(id));
}

/// `aggregatorOf` gives, for a product, the identifier of the reference that holds its link.
template <class AggregatorOf>
void WriteLinks(Manager& manager, const LinkKind& kind, ObjectRef activity,
                const ObjectList& products, AggregatorOf aggregatorOf) {
  const ZEMLightXmlElement section = manager.GetSection(kind.section);
  section.SetAttributeValue("root", RootOf(manager, kind.sectionOfRoot));
  // The activity's path is the same for all its links, so it is worked out once, before the loop.
  const IdPath activityPath = ActivityPath(manager, activity.get());
  for (const ZEMIProduct_var& product : Answering<ZEMIProduct>(products)) {
    // The identifier also makes the name unique: with 42 the link is called "Implement Link
    // Connection.42", both as entity and as external identifier.
    const unsigned id = manager.GetNewId();
    const std::string name = "Implement Link Connection." + std::to_string(id);
    const ZEMLightXmlElement link = AddTyped(section, kind.element, "");
    Services::CreateVexlEntityType(link, name, id);
    link.AddChild("V_discipline", kind.discipline);
    link.AddChild("PLM_ExternalID", name);
    Services::CreateVexlNodeWithAttribute(link, "PLMAttribute", "value", "")
        .SetAttributeValue("name", "V_description");
    link.AddChild(IS_AGGREGATED_BY_S, aggregatorOf(product));
    // The activity's end comes first in both kinds. An item link thus starts with its source, a
    // resource link with its target.
    WriteLinkEnd(link, kind.activityEnd, activityPath);
    WriteLinkEnd(link, kind.productEnd, ProductPath(manager, product));
  }
}

// Only processed items count, and the same mask is used for counting and for fetching. Each link
// is held by the reference of the father activity, whose identifier the caller has looked up.
void WriteItemLinks(Manager& manager, ObjectRef activity, unsigned fatherId) {
  constexpr auto kMask = ZEMIQPFItemMgt::Processed;
  ZEMIQPFItemMgt* items = As<ZEMIQPFItemMgt>(activity);
  if (!items || items->GetNumberOfItems(kMask) <= 0) return;
  WriteLinks(manager, kItemLink, activity, Take(items->GetItems(ZEMQPFUnicodes::Item, kMask)),
             [fatherId](const ZEMIProduct_var&) { return std::to_string(fatherId); });
}

void WriteResourceLinks(Manager& manager, ObjectRef activity) {
  constexpr auto kAll = ZEMIQPFResourceManagement::AllLinkTypes;
  auto* resources = As<ZEMIQPFResourceManagement>(activity);
  if (!resources || resources->GetNumberOfResources(kAll) <= 0) return;
  // A resource link is held by the reference of the product above the resource. Where there is no
  // such product, or the manager has no identifier for its reference, the root of the product
  // structure holds it, so the products must be written before the process.
  const auto holderOf = [&manager](const ZEMIProduct_var& resource) {
    const ZEMIProduct_var father = resource->GetFatherProduct();
    const std::string holder = father ? manager.GetIdText(father->GetReferenceProduct()) : "";
    return holder.empty() ? RootOf(manager, PRODUCT_STRUCTURE_S).str() : holder;
  };
  WriteLinks(manager, kResourceLink, activity,
             Take(resources->GetResources(ZEMQPFUnicodes::Resource, kAll)), holderOf);
}

void WriteReference(Manager& manager, ZEMIQPFAbstractActivity& activity) {
  const ZEMUnicodeString label = activity.GetLabel();
  const ZEMLightXmlElement section = manager.GetSection(kProcessSection);
  const ZEMLightXmlElement reference =
      AddTyped(section, "KRNFmiFunctionReference", "KRNFmiFunctionReferenceType");
  reference.AddChild("PLM_ExternalID", label);
  // The readers of the format expect this very text, whatever the activity's times.
  reference.AddChild("V_EstimatedTime", "00:00:00.0Z");

  const unsigned id = manager.GetNewId();
  // An empty root means that this is the first activity of the process. The root is set here
  // because Stream compares it with the activity's own identifier to recognise the top.
  if (section.GetAttributeValue(ROOT_S).empty()) {
    section.SetAttributeValue(ROOT_S, std::to_string(id));
    Registry().emplace();
  }
  Services::CreateVexlReferenceType(reference, label, id);
  // Comes after the registry has been opened, so that the top activity is registered as well and
  // its children find it.
  if (auto& registry = Registry()) registry->RegisterReference(&activity, id);
}

void WriteInstance(Manager& manager, ZEMIQPFAbstractActivity& activity) {
  const ZEMIQPFActivity_var father = activity.GetFatherActivity();
  // An activity without a father has nothing to be an instance in, so only its reference is
  // written.
  if (!father) return;
  const ZEMUnicodeString label = activity.GetLabel();
  const ZEMLightXmlElement instance =
      AddTyped(manager.GetSection(kProcessSection), "KRNFmiFunctionInstance", "InstanceType");
  instance.AddChild("PLM_ExternalID", label);

  // 0 below a detailed activity: the father there is the root of the detail, which is not written.
  const unsigned fatherId = ReferenceId(father);
  const unsigned id = manager.GetNewId();
  const auto& registry = Registry();
  Services::CreateVexlInstanceType(instance, label, fatherId,
                                   registry ? registry->GetIdText(&activity) : "", id);
  // Has to precede the links: ActivityPath asks the manager for this very activity, and would
  // otherwise end the path at its father.
  manager.RegisterInstance(&activity, id);

  // What counts is whether the variable has a value, not what the value says, so "0" turns the
  // links on too.
  if (ZEMGetEnvValue("KRN_OUTPUT_VEXL_IMPLEMENT_LINKS")) {
    WriteItemLinks(manager, &activity, fatherId);
    WriteResourceLinks(manager, &activity);
  }
}

// Joins the roots of the two sections, so both must be set. They are read from the sections and
// not from the registry, which is already dropped at this point.
void WriteContextConnection(Manager& manager) {
  constexpr const char* kName = "KRNPPRProcessConnection.1";
  const ZEMLightXmlElement connection = AddTyped(manager.GetSection("KRNPPRContextModelProcessCnx"),
                                                 "PLMKRNPPRProcessCnx", "PLMConnectionType");
  Services::CreateVexlEntityType(connection, kName, manager.GetNewId());
  connection.AddChild("PLM_ExternalID", kName);
  connection.AddChild("V_discipline", "PPRContext");
  connection.AddChild(IS_AGGREGATED_BY_S, RootOf(manager, PRODUCT_STRUCTURE_S));
  const ZEMLightXmlElement relation = connection.AddChild("PLMRelation");
  relation.AddChild("C_Semantics", "Reference4");
  relation.AddChild("C_Role", "PLM_PPRContextLink_Process");
  relation.AddChild("Ids").AddChild("id", RootOf(manager, kProcessSection));
}

}  // namespace

ZEM_IMPLEMENT(ZEMEVexlStreamActivity, CodeExtension, ZEMBaseUnknown, "Activity");
ZEM_TIE(ZEMIVexlStream, ZEMEVexlStreamActivity);

HRESULT ZEMEVexlStreamActivity::Stream(ZEMIVexlExportManager* manager) {
  if (!manager) return E_INVALIDARG;
  const ZEMIQPFAbstractActivity_var activity = this;
  if (!activity || !IsExported(activity)) return S_OK;

  WriteReference(*manager, *activity);
  // Must follow WriteReference, which gives the activity its identifier. If the first activity
  // gets 7, the root is "7" and it is the top; a child with 9 is not.
  const bool isTop = RootOf(*manager, kProcessSection) == std::to_string(ReferenceId(activity));
  if (!isTop) WriteInstance(*manager, *activity);
  if (const ZEMIQPFChildManagement_var children = activity) {
    for (const auto& child : Take(children->GetChildren(""))) manager->StreamObject(child);
  }
  if (isTop) {
    // Reached only after the whole tree has been handed over. The registry is still there while
    // the streams finish, since what they write may need it.
    manager->FinishStreams();
    DropRegistry();
    WriteContextConnection(*manager);
  }
  return S_OK;
}

HRESULT ZEMEVexlStreamActivity::GetXmlSection(ZEMUnicodeString& oFile,
                                              ZEMUnicodeString& oSection) const {
  oFile = ZEMUnicodeString();
  oSection = kProcessSection;
  return S_OK;
}

void ZEMEVexlStreamActivity::DropRegistry() { Registry().reset(); }

}  // namespace zenthra
