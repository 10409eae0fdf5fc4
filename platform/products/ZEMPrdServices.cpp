#include "platform/products/ZEMPrdServices.h"

#include "platform/catalogs/BuiltInCatalogs.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/products/ProductFeature.h"
#include "platform/runtime/HostObserver.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

bool isSynchronizing = true;
bool isCacheOn = false;

void BringInStep(ZEMSpecObject& instance) {
  ZEMSpecObject* reference = instance.Father() ? instance.Reference() : nullptr;
  if (!reference) return;
  IdentitySet shown;
  for (const auto& child : instance.GetListOfObjects(kComponents)) {
    const ZEMSpecObject* source = FeatureOf(child).Reference();
    if (FatherOf(source) != reference || !shown.Insert(source)) RemoveFeature(child);
  }
  for (const auto& source : reference->GetListOfObjects(kComponents)) {
    if (!shown.Contains(source)) AddOccurrence(instance, FeatureOf(source));
  }
}

/// The copy is made from the same reference, so its descendants pair with the model's by position.
void CopyPlacements(const ZEMIProduct_var& model, const ZEMIProduct_var& copy) {
  const auto copyPlacement = [](const ZEMSpecObject& from, ZEMSpecObject& to) {
    const std::vector<double> placement = from.GetDoubles(kPlacement);
    if (placement != to.GetDoubles(kPlacement)) to.SetDoubles(kPlacement, placement);
  };
  copyPlacement(FeatureOf(model), DefinitionOf(FeatureOf(copy)));
  const ObjectList models = model->ListAllChildren();
  const ObjectList copies = copy->ListAllChildren();
  if (models.Size() != copies.Size()) return;
  for (int position = 1; position <= models.Size(); ++position) {
    copyPlacement(FeatureOf(models[position]), FeatureOf(copies[position]));
  }
}

bool HasChildNamed(const ZEMIProduct_var& father, const ZEMUnicodeString& name) {
  return std::ranges::any_of(father->ListChildren(), [&](const ZEMIProduct_var& child) {
    return child->GetInstanceName() == name;
  });
}

}  // namespace

void PrdInitContainerForPrdStructure(const ZEMIContainer_var& container) {
  if (container) container->OpenCatalog(kProductCatalog);
}

ZEMIProduct_var PrdGiveDocRootProduct(ZEMDocument* document) {
  if (!IsKindOf(document, kProductDocumentType)) return nullptr;
  const ZEMIContainer* container = document->GetRootContainer();
  const ZEMIProduct_var first =
      container ? container->FirstMember(ZEMIProduct::MetaObject()) : nullptr;
  return ZEMPrdIsItARootProduct(first) ? first : nullptr;
}

ZEMIProduct_var PrdGetRefProductByNameInContainer(const ZEMIContainer_var& container,
                                                  const ZEMUnicodeString& number) {
  if (!container) return nullptr;
  const auto matches = [&](const ZEMIProduct_var& product) {
    return product && SUCCEEDED(product->IsReference()) && product->GetPartNumber() == number;
  };
  // It is nearly always the root that is asked for.
  const ZEMIProduct_var first = container->FirstMember(ZEMIProduct::MetaObject());
  if (matches(first)) return first;
  const auto products = container->ListMembers<ZEMIProduct>();
  const auto found = std::ranges::find_if(products, matches);
  return found == products.end() ? nullptr : *found;
}

bool ZEMPrdIsItARootProduct(const ZEMIProduct_var& product) {
  return product && !FatherOf(product) &&
         FeatureOf(product).GetBoolean(ProductKeys::GetKeyASMPRODUCTIsRoot);
}

HRESULT PrdCopySourceAndPlugToTarget2(const ZEMIProduct_var& source, const ZEMIProduct_var& target,
                                      ZEMIProduct_var& oCopy, const ZEMIProduct_var& imitated) {
  const ZEMIProduct_var model = imitated ? imitated : source;
  oCopy = source && target ? target->AddProduct(source) : nullptr;
  if (!oCopy) return E_FAIL;
  if (SUCCEEDED(model->IsReference())) return S_OK;
  const ZEMUnicodeString name = model->GetInstanceName();
  if (!HasChildNamed(target, name)) oCopy->SetInstanceName(name);
  CopyPlacements(model, oCopy);
  return S_OK;
}

ObjectList ZEMPrdServices::GetAllInstances(const ZEMIProduct_var& product) {
  if (!product) return {};
  ObjectList instances = FeatureOf(product).ListInstances();
  for (int position = 1; position <= instances.Size(); ++position) {
    instances.AppendAll(FeatureOf(instances[position]).ListInstances());
  }
  return instances;
}

std::optional<ExternalName> ZEMPrdServices::GetReferenceName(const ZEMIProduct_var& product) {
  if (!IsAlive(product)) return std::nullopt;
  ZEMSpecObject& definition = DefinitionOf(FeatureOf(product));
  return definition.Father() ? definition.GetReferenceName() : definition.GetSequenceReference();
}

void ZEMPrdServices::DeclareComponentActivationCBs(const ZEMIContainer_var& container) {
  TellHost("DeclareComponentActivationCBs", {container});
}

void ZEMPrdPrivateServices::Compute(const ZEMIContainer_var& container) {
  TellHost("Compute", {container});
  if (!container || !isSynchronizing) return;
  // In the order of creation, which puts every product before its instances.
  for (const auto& product : container->ListMembers<ZEMIProduct>()) BringInStep(FeatureOf(product));
}

void ZEMPrdPrivateServices::SetSynchro(bool on) { isSynchronizing = on; }

void ZEMPrdPrivateServices::MakeSoftAssemblyForProcess(const ZEMIProduct_var& instance) {
  TellHost("MakeSoftAssemblyForProcess", {instance});
}

void ZEMPrdPrivateServices::MakeSoftAssemblyWithSmartSynchroForProcess(
    const ZEMIProduct_var& instance) {
  TellHost("MakeSoftAssemblyWithSmartSynchroForProcess", {instance});
}

ZEMISpecAttrKey* ZEMPrdModelAccess::GetKeyComponents(ZEMISpecAttrAccess* access) {
  return kComponents(access);
}

void ZEMPrdModelAccess::StaticExtract(const ZEMIContainer_var& catalog) {
  TellHost("StaticExtract", {catalog});
}

void ZEMPrdModelAccess::RefreshComponents(const ZEMIProduct_var& reference) {
  if (reference) TellHost("RefreshComponents", {reference});
}

ZEMUnicodeString ZEMPrdWorkModeServices::CurrentWorkMode(const ZEMIProduct_var& product) {
  if (!product) return {};
  const bool isCached = FeatureOf(product).GetBoolean(ProductKeys::GetKeyASMPRODUCTVisuMode);
  return isCached ? kVisuMode : kProdMode;
}

HRESULT ZEMPrdWorkModeServices::ChangeWorkMode(const ZEMIProduct_var& product,
                                               const ZEMUnicodeString& mode) {
  if (!IsAlive(product) || (mode != kVisuMode && mode != kProdMode)) return E_INVALIDARG;
  FeatureOf(product).SetBoolean(ProductKeys::GetKeyASMPRODUCTVisuMode, mode == kVisuMode);
  return S_OK;
}

bool ZEMPrdSettings::IsCacheOn() { return isCacheOn; }

void ZEMPrdSettings::SetCacheOn(bool on) { isCacheOn = on; }

void ZEMPrdConnectionServices::LaunchConnectionUpgrade(const ZEMIContainer_var& container) {
  TellHost("LaunchConnectionUpgrade", {container});
}

void ZEMPrdCopyServices::PrdCopyGraphicProperties(const ZEMIProduct_var& source,
                                                  const ZEMIProduct_var& copy) {
  TellHost("PrdCopyGraphicProperties", {source, copy});
}

void ActionOnEditLinks(ObjectRef notification, const ZEMIProduct_var& root) {
  TellHost("ActionOnEditLinks", {notification, root});
}

}  // namespace zenthra
