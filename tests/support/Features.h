// Plain features, which no behaviour of the library is bound to, for the tests of the platform.

#pragma once

#include <string>
#include <vector>

#include "platform/catalogs/BuiltInCatalogs.h"
#include "platform/documents/ZEMSession.h"
#include "tests/support/Session.h"

namespace zenthra::test {

inline const Attribute kParts("Parts");  ///< An owning list.
inline const Attribute kPeers("Peers");  ///< A list of links.
inline const Attribute kPeer("Peer");
inline const Attribute kSize("Size");

/// A document with one container of features that have the attributes above.
struct Store {
  /// A new one.
  Store()
      : document(NewDocument("ZEMProduct")),
        container(document->GetCompoundContainer()->CreateContainer("Store")) {}

  /// One that was saved.
  explicit Store(const std::string& path) {
    ZEMDocumentServices::OpenDocument(path, document);
    container = document->FindContainer("Store");
  }

  ZEMSpecObject_var Add(const ZEMUnicodeString& name = {},
                        const ZEMSpecObject_var& father = {}) const {
    const auto feature =
        FindBuiltInStartUp(kProcessCatalog, "QPFVersionSU")->Instanciate(name, container);
    feature->AddAttribute("Parts", tk_list, tk_component);
    feature->AddAttribute("Peers", tk_list, tk_external);
    feature->AddAttribute("Peer", tk_external);
    feature->AddAttribute("Size", tk_integer);
    if (father) father->Append(kParts, feature);
    return feature;
  }

  ZEMSpecObject_var Find(const ZEMUnicodeString& name) const {
    for (const auto& feature : container->ListMembers<ZEMSpecObject>()) {
      if (feature->GetName() == name) return feature;
    }
    return nullptr;
  }

  HRESULT SaveAs(const std::string& path) const {
    return ZEMDocumentServices::SaveAs(*document, path);
  }
  void Close() const { ZEMDocumentServices::Remove(*document); }

  ZEMDocument_var document;
  ZEMIContainer_var container;
};

/// An empty handle gives an empty name.
inline std::vector<std::string> FeatureNames(const ObjectList& features) {
  std::vector<std::string> names;
  for (const ZEMSpecObject_var feature : features) {
    names.push_back(feature ? feature->GetName().str() : "");
  }
  return names;
}

}  // namespace zenthra::test
