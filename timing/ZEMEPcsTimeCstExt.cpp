/*
 * Keeps a document's time constraints in the kRelations list of one extension feature on the
 * document's first root, and creates, finds and deletes them there. For finds or builds that
 * extension and its container, and new constraint features go into the extension's own container.
 * Callers address constraints by position, where 0 is no element: it means append on creation and
 * the whole list on removal. Adding or removing a single constraint of type 1 or 2 is announced
 * through the events of its master, and the dispatch result becomes the result of the call.
 */
#include "timing/ZEMEPcsTimeCstExt.h"

#include "foundation/Notify.h"
#include "foundation/ZEMPrivateProcessUtilities.h"
#include "foundation/ZEMQPFStrings.h"
#include "platform/catalogs/BuiltInCatalogs.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/runtime/Binding.h"
#include "timing/ZEMKeySetZEMPCSTimeConstraint.h"

namespace zenthra {
namespace {

constexpr const char* kContainerType = "ZEMPcsTimeCstCont";
constexpr const char* kExtensionType = "ZEMPCSTIMECSTEXT";
constexpr auto kRelations = ZEMKeySetZEMPCSTimeConstraint::GetKeyZEMPCSTIMECSTEXT_Relations;

// Only a newly made container is initialized. Init reaches ZEMEInitZEMPcsTimeCstCont, bound to
// this container type below, which opens the catalog that constraints are instantiated from.
ZEMIContainer_var ContainerOfConstraints(ZEMDocument& document) {
  if (ZEMIContainer* existing = document.FindContainer(kContainerType)) return existing;
  const ZEMIContainer_var container =
      document.GetCompoundContainer()->CreateContainer(kContainerType, ZEMQPFStrings::ZEMFeatCont);
  ZEMInit_var(container)->Init(false);
  return container;
}

bool IsAnnounced(int type) { return type == 1 || type == 2; }

// Reads both ends from the constraint, so it has to run after they are set and before the feature
// is deleted. A master without activity events gives E_FAIL.
HRESULT Announce(QPFModifyKind kind, const ZEMEPcsTimeCst& constraint) {
  const ZEMIQPFActivityModificationEvents_var events = CreateActivityEvent(constraint.Master());
  ZEMQPFExtendedNotification notification(kind, kind, constraint.Master(), constraint.Slave(),
                                          &constraint);
  return events ? events->Dispatch(notification) : E_FAIL;
}

}  // namespace

class ZEMEInitZEMPcsTimeCstCont : public ZEMInit {
  ZEM_COMPONENT(ZEMEInitZEMPcsTimeCstCont);

 public:
  void Init(bool) override { ZEMIContainer_var(this)->OpenCatalog(kTimeConstraintCatalog); }
  ZEMBaseUnknown* GetRootContainer(const char*) override {
    return ZEMBaseUnknown_var(this).Detach();
  }
};

ZEM_IMPLEMENT(ZEMEInitZEMPcsTimeCstCont, DirectCodeExtension, ZEMInit, kContainerType);
ZEM_BOA(ZEMInit, ZEMEInitZEMPcsTimeCstCont);

ZEM_IMPLEMENT(ZEMEPcsTimeCstExt, DirectCodeExtension, ZEMIPcsTimeCstExt, kExtensionType);
ZEM_BOA(ZEMIPcsTimeCstExt, ZEMEPcsTimeCstExt);

ZEMEPcsTimeCstExt* ZEMEPcsTimeCstExt::For(ObjectRef activity) {
  ZEMDocument* document = ZEMSpecGetObjectDocument(activity);
  auto* roots = As<ZEMIDocRoots>(document);
  const ZEMSpecObject_var root = Take(roots ? roots->GiveDocRoots() : nullptr).FirstOrEmpty();
  if (!root) return nullptr;
  const ZEMIContainer_var container = ContainerOfConstraints(*document);
  // The extension is recognized by the interface it answers, and the first match wins, so repeated
  // calls give the same one instead of adding another.
  const auto existing = Answering<ZEMIPcsTimeCstExt>(root->ListExtensions());
  if (!existing.empty()) return ImplementerAs<ZEMEPcsTimeCstExt>(existing.front());
  ZEMSpecObject& startUp = *FindBuiltInStartUp(kTimeConstraintCatalog, kExtensionType);
  return ImplementerAs<ZEMEPcsTimeCstExt>(
      ZEMIPcsTimeCstExt_var(root->AddExtension(startUp, container)));
}

HRESULT ZEMEPcsTimeCstExt::GetNumberOfConstraints(int* oCount) {
  if (!oCount) return E_INVALIDARG;
  *oCount = FeatureOf(this).GetListSize(kRelations);
  return S_OK;
}

HRESULT ZEMEPcsTimeCstExt::GetConstraints(ObjectList** oConstraints) {
  if (!oConstraints) return E_INVALIDARG;
  // A list without a value gives a null result and E_FAIL, not an empty list.
  const ZEMSpecObject& extension = FeatureOf(this);
  *oConstraints =
      extension.HasValue(kRelations) ? HandOut(extension.GetListOfObjects(kRelations)) : nullptr;
  return *oConstraints ? S_OK : E_FAIL;
}

HRESULT ZEMEPcsTimeCstExt::CreateConstraint(ZEMBaseUnknown* master, ZEMBaseUnknown* slave, int type,
                                            int position) {
  ZEMSpecObject& extension = FeatureOf(this);
  if (!extension.Container()) return E_FAIL;
  // Looked up before anything is created, so a position that holds nothing is refused without
  // leaving a feature behind. With three constraints, position 2 replaces the second and position
  // 0 appends a fourth.
  const ZEMSpecObject_var replaced = extension.GetSpecObject(kRelations, position);
  if (position != 0 && !replaced) return E_INVALIDARG;

  ZEMISpecObject_var feature;
  ZEMPrivateProcessUtilities::Instanciate(feature, extension.Container(), {}, "ZEMPCSTIMECST", {},
                                          kTimeConstraintCatalog, ZEMISpecObject::ClassName());
  ZEMEPcsTimeCst* constraint = ZEMEPcsTimeCst::Of(feature);
  if (!constraint) return E_FAIL;
  constraint->SetType(type);
  if (FAILED(constraint->SetMaster(master)) || FAILED(constraint->SetSlave(slave))) {
    // The feature is not in the list yet, so deleting it undoes the whole creation.
    RemoveObject(feature);
    return E_INVALIDARG;
  }
  if (replaced) {
    // The new constraint takes over the slot before the old one is deleted, so the positions after
    // it do not shift.
    extension.SetSpecObject(kRelations, position, feature);
    RemoveObject(replaced);
  } else {
    extension.Append(kRelations, feature);
  }
  if (!IsAnnounced(type)) return E_FAIL;
  return Announce(type == 1 ? QPFTimeConstraint1Added : QPFTimeConstraint2Added, *constraint);
}

// Index 0 deletes every element without announcing any. Another index goes through Remove, which
// does announce types 1 and 2.
HRESULT ZEMEPcsTimeCstExt::RemoveConstraint(int index) {
  ZEMSpecObject& extension = FeatureOf(this);
  if (index == 0) {
    for (const auto& constraint : extension.GetListOfObjects(kRelations)) RemoveObject(constraint);
    return S_OK;
  }
  ZEMSpecObject* element = extension.GetSpecObject(kRelations, index);
  if (!element) return E_INVALIDARG;
  if (ZEMEPcsTimeCst* constraint = ZEMEPcsTimeCst::Of(element)) return Remove(*constraint);
  // Something else that found its way into the list leaves it, but is no constraint to delete.
  extension.RemoveElementAt(kRelations, index);
  return E_INVALIDARG;
}

// The order matters: the constraint leaves the list first, its type and ends are read for the
// announcement while it still exists, and the feature is deleted last.
HRESULT ZEMEPcsTimeCstExt::Remove(ZEMEPcsTimeCst& constraint) {
  const ZEMBaseUnknown_var feature = &constraint;
  FeatureOf(this).RemoveElement(kRelations, feature);
  const int type = constraint.Type();
  const QPFModifyKind kind = type == 1 ? QPFTimeConstraint1Removed : QPFTimeConstraint2Removed;
  const HRESULT result = IsAnnounced(type) ? Announce(kind, constraint) : E_INVALIDARG;
  RemoveObject(feature);
  return result;
}

// Direction does not count, since OtherEnd accepts the activity at either end. Constraints listed
// by another extension are skipped. Among several matches the one furthest down the list wins, so
// of positions 2 and 5 it returns the one at 5. Positions are compared only from the second match
// on, so a single match costs no walk of the list.
ZEMEPcsTimeCst* ZEMEPcsTimeCstExt::Between(ObjectRef one, ObjectRef other, int type) const {
  const ZEMSpecObject& extension = FeatureOf(this);
  ZEMEPcsTimeCst* last = nullptr;
  for (ZEMEPcsTimeCst* each : ZEMEPcsTimeCst::At(one, type)) {
    if (each->Holder() != &extension || each->OtherEnd(one) != other.get()) continue;
    if (!last ||
        extension.GetPosition(kRelations, last) < extension.GetPosition(kRelations, each)) {
      last = each;
    }
  }
  return last;
}

HRESULT ZEMEPcsTimeCstExt::FindConstraint(ZEMBaseUnknown* master, ZEMBaseUnknown* slave, int type,
                                          int* oIndex) {
  if (!oIndex) return E_INVALIDARG;
  const ZEMEPcsTimeCst* found = Between(master, slave, type);
  *oIndex = FeatureOf(this).GetPosition(kRelations, found);
  if (!found) return E_FAIL;
  // Tells the direction apart: for a constraint from A to B, asking for A and B gives S_OK, while
  // B and A gives S_FALSE with the same index. S_FALSE passes SUCCEEDED, so callers who care about
  // direction must compare with S_OK.
  return found->Master()->IsEqual(master) ? S_OK : S_FALSE;
}

}  // namespace zenthra
