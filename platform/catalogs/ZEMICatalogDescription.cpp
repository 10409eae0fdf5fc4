/*
 * Lets a catalog document hold named descriptions that point at features or documents elsewhere.
 * AddCatalogDescription instantiates the built-in start-up in the catalog's container and stores
 * the link, which GetObject of the extension bound to that type reads back. A second extension
 * gives a new catalog document the container that the descriptions go into.
 */
#include "platform/catalogs/ZEMICatalogDescription.h"

#include "platform/catalogs/BuiltInCatalogs.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/runtime/Binding.h"

namespace zenthra {
namespace {

constexpr const char* kDescription = "CatalogDescription";

Attribute Described() { return Attribute("Described"); }

/// Only features can be linked to, so a document is described through its first one.
Attribute IsWholeDocument() { return Attribute("IsWholeDocument"); }

}  // namespace

class ZEMCatalogDescriptionExt : public ZEMICatalogDescription {
  ZEM_COMPONENT(ZEMCatalogDescriptionExt);

 public:
  ZEMUnicodeString GetName() override { return FeatureOf(this).GetName(); }

  ZEMBaseUnknown_var GetObject() override {
    const ZEMSpecObject& description = FeatureOf(this);
    const ZEMSpecObject* described = description.GetSpecObject(Described());
    // The link leads to a feature in either case. The flag decides whether that feature is the
    // answer or merely stands for the document it lies in.
    if (description.GetBoolean(IsWholeDocument())) return ZEMSpecGetObjectDocument(described);
    return described;
  }
};

ZEM_IMPLEMENT(ZEMCatalogDescriptionExt, DirectCodeExtension, ZEMICatalogDescription, kDescription);
ZEM_BOA(ZEMICatalogDescription, ZEMCatalogDescriptionExt);

class ZEMCatalogDocumentInit : public ZEMInit {
  ZEM_COMPONENT(ZEMCatalogDocumentInit);

 public:
  void Init(bool isNew) override {
    if (isNew) Document().GetCompoundContainer()->CreateContainer(kCatalogContainer);
  }

  ZEMBaseUnknown* GetRootContainer(const char* interfaceName) override {
    return QueryByName(Document().GetRootContainer(), interfaceName);
  }

 private:
  ZEMDocument& Document() const { return *As<ZEMDocument>(this); }
};

ZEM_IMPLEMENT(ZEMCatalogDocumentInit, DirectCodeExtension, ZEMInit, "catalog");
ZEM_BOA(ZEMInit, ZEMCatalogDocumentInit);

ZEMICatalogDescription_var AddCatalogDescription(ZEMDocument& catalog, const ZEMUnicodeString& name,
                                                 ObjectRef described) {
  ZEMIContainer* container = catalog.FindContainer(kCatalogContainer);
  if (!container) return nullptr;
  // The start-up is dereferenced without a test because the constructor of the built-in catalogs
  // defines it under this very name.
  const ZEMSpecObject_var description =
      FindBuiltInStartUp(kDescriptionCatalog, kDescription)->Instanciate(name, container);
  // A document without a root container or members leaves no feature to link to: the link is then
  // null, though the flag is still set.
  if (const auto* document = As<ZEMDocument>(described)) {
    const ZEMIContainer* root = document->GetRootContainer();
    described = root ? root->FirstMember() : nullptr;
    description->SetBoolean(IsWholeDocument(), true);
  }
  description->SetSpecObject(Described(), described);
  return description;
}

}  // namespace zenthra
