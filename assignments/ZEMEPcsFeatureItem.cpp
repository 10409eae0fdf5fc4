/*
 * Lets a feature act as an item: type and label come from the feature itself, looked up on each
 * call, with a fallback where it is missing. IsAssigned works the other way round and searches the
 * container of a process for an input that refers to this item.
 */
#include "assignments/ZEMEPcsFeatureItem.h"

#include "assignments/ZEMIQPFItemExt.h"
#include "foundation/ZEMQPFStrings.h"
#include "platform/documents/ZEMIContainer.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"
#include "platform/process_interfaces/ZEMIQPFProductIO.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Fatal.h"

namespace zenthra {

ZEM_IMPLEMENT(ZEMEPcsFeatureItem, Component, ZEMBaseUnknown);

ZEMUnicodeString ZEMEPcsFeatureItem::GetType() {
  auto* feature = As<ZEMISpecObject>(this);
  return feature ? feature->GetType() : ZEMUnicodeString();
}

bool ZEMEPcsFeatureItem::IsSubTypeOf(const ZEMUnicodeString& type) {
  auto* feature = As<ZEMISpecObject>(this);
  return feature && feature->IsSubTypeOf(type);
}

ZEMUnicodeString ZEMEPcsFeatureItem::GetLabel() {
  auto* feature = As<ZEMISpecObject>(this);
  const ZEMUnicodeString name = feature ? feature->GetName() : ZEMUnicodeString();
  // Covers both a missing feature and a feature with an empty name.
  return name.empty() ? kUnknownItemLabel : name;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the signature of ZEMIQPFItem.
bool ZEMEPcsFeatureItem::IsAssigned(ZEMIQPFActivityRoot_var root) {
  if (!IsAlive(root)) return false;
  auto* process = As<ZEMISpecObject>(root);
  ZEM_ASSERT(process, "NULL_var != ProcSO");
  const ZEMIContainer_var container = process->GetFeatContainer();
  ZEM_ASSERT(container, "NULL_var != ProcCont");
  // Only product inputs count; an item that appears solely in another kind of product link is not
  // assigned. The search ends at the first match.
  return std::ranges::any_of(container->ListMembers<ZEMIQPFProductIO>(), [this](const auto& io) {
    return IsKindOf(io, ZEMQPFStrings::ProductInput) && io->GetItem() == this;
  });
}

}  // namespace zenthra
