/*
 * Builds documents in memory that hold start-ups, and answers look-ups by catalog and feature
 * name. Define and AddComponent both go through Add, which fills the index that Find reads. The
 * free functions and ZEMOsmSUHandler share one set of catalogs, and the handler turns to the
 * session's documents when a name is not that of a built-in catalog.
 */
#include "platform/catalogs/BuiltInCatalog.h"

#include "platform/catalogs/BuiltInCatalogs.h"
#include "platform/documents/ZEMSession.h"
#include "platform/runtime/Immortal.h"

namespace zenthra {
namespace {

const BuiltInCatalog* FindCatalog(std::string_view name) {
  // Constructed by whichever look-up comes first. The constructor must not come back here while it
  // runs, so the definitions reach their catalogs by reference and not through the look-ups by
  // name.
  static Immortal<BuiltInCatalogs> all;
  for (const BuiltInCatalog* catalog : {&all->process, &all->literals, &all->timeConstraints,
                                        &all->products, &all->pprProducts, &all->descriptions}) {
    if (catalog->Name() == name) return catalog;
  }
  return nullptr;
}

}  // namespace

BuiltInCatalog::BuiltInCatalog(std::string_view name, std::string_view containerType)
    : _document(Adopt(new ZEMDocument(
          DefineLateType("feat", DefineLateType("ZEMCatalog", ZEMDocument::MetaObject())), name,
          0))) {
  _document->GetCompoundContainer()->CreateContainer(containerType);
}

ZEMSpecObject& BuiltInCatalog::Add(const FeatureType& type, const ZEMUnicodeString& name,
                                   ZEMSpecObject* reference) {
  ZEMSpecObject& feature = Container().NewMember(type, name);
  feature._isBuiltIn = true;
  feature._reference = reference;
  // The key is a view of the feature's own name, as the argument may be gone after the call. That
  // name must not change while the index is in use. If a name comes twice, emplace keeps the first
  // feature.
  _features.emplace(feature._name.view(), &feature);
  return feature;
}

ZEMSpecObject& BuiltInCatalog::Define(std::string_view name, ZEMSpecObject* base,
                                      std::initializer_list<Attributes> attributes) {
  FeatureType& type = FeatureType::NewBuiltIn(name, base ? &base->Type() : nullptr);
  for (const auto& [attributeType, names] : attributes) {
    for (const std::string_view attribute : names) type.Declare(attribute, attributeType);
  }
  ZEMSpecObject& startUp = Add(type, name, base);
  Container().MarkStartUp(startUp);
  type.SetBuiltInStartUp(&startUp);
  return startUp;
}

ZEMSpecObject& BuiltInCatalog::AddComponent(ZEMSpecObject& father, std::string_view attribute,
                                            ZEMSpecObject& startUp) {
  // The name joins father and attribute, so the component that Feeder gets for POutputs is indexed
  // as "Feeder.POutputs". It is not marked as a start-up.
  ZEMSpecObject& component = Add(startUp.Type(), father.GetName() + "." + attribute, &startUp);
  father.SetSpecObject(Attribute(attribute), &component);
  return component;
}

ZEMSpecObject* BuiltInCatalog::Find(std::string_view name) const {
  const auto found = _features.find(name);
  return found == _features.end() ? nullptr : found->second;
}

ZEMIContainer* FindBuiltInCatalog(std::string_view catalog) {
  const BuiltInCatalog* found = FindCatalog(catalog);
  return found ? &found->Container() : nullptr;
}

ZEMSpecObject* FindBuiltInFeature(std::string_view catalog, std::string_view name) {
  const BuiltInCatalog* found = FindCatalog(catalog);
  return found ? found->Find(name) : nullptr;
}

ZEMSpecObject* FindBuiltInStartUp(std::string_view catalog, std::string_view name) {
  ZEMSpecObject* feature = FindBuiltInFeature(catalog, name);
  return feature && feature->IsAStartUp() ? feature : nullptr;
}

ZEMSpecObject* ZEMOsmSUHandler::Find() const {
  // A built-in name settles the search: if that catalog lacks the start-up, the result is null and
  // no library of the same name is tried.
  if (const BuiltInCatalog* builtIn = FindCatalog(_catalog)) {
    ZEMSpecObject* feature = builtIn->Find(_startUp);
    return feature && feature->IsAStartUp() ? feature : nullptr;
  }
  ZEMDocument_var library = ZEMSession::GetPtrSession()->Find(_catalog);
  if (!library) ZEMDocumentServices::OpenDocument(_catalog, library);
  const ZEMIContainer* container = library ? library->GetRootContainer() : nullptr;
  if (!container) return nullptr;
  // Libraries are searched by type name, not by the feature's own name as in the built-in index.
  for (const auto& startUp : Answering<ZEMSpecObject>(container->ListStartUps())) {
    if (startUp->GetType() == _startUp) return startUp.get();
  }
  return nullptr;
}

HRESULT ZEMOsmSUHandler::RetrieveSU(ZEMISpecObject_var& oStartUp) const {
  oStartUp = Find();
  return oStartUp ? S_OK : E_FAIL;
}

HRESULT ZEMOsmSUHandler::Instanciate(ZEMISpecObject_var& oFeature,
                                     const ZEMIContainer_var& container,
                                     const ZEMUnicodeString& name) const {
  ZEMSpecObject* startUp = Find();
  oFeature = startUp ? startUp->Instanciate(name, container) : nullptr;
  return oFeature ? S_OK : E_FAIL;
}

}  // namespace zenthra
