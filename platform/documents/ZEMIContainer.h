// A container: the features of one application within a document, and the containers nested in it.

#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/features/ZEMSpecObject.h"
#include "platform/runtime/Weak.h"

namespace zenthra {

class ZEMDocument;

ZEM_DECLARE_HANDLE(ZEMInit);

/// Answered by documents and containers that must be set up once their content is in memory. The
/// platform calls it on documents only; each initialises its own containers.
class ZEMInit : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMInit, ZEMBaseUnknown);

 public:
  virtual void Init(bool isNew) = 0;
  /// The root container's face for the named interface, with a reference, or null.
  virtual ZEMBaseUnknown* GetRootContainer(const char* interfaceName) = 0;
};

ZEM_FORWARDER(ZEMInit, (Init, 1), (GetRootContainer, 1));

/// The face of an object for the named interface or class, with a reference, or null.
ZEM_EXPORT ZEMBaseUnknown* QueryByName(ObjectRef object, const char* interfaceName);

class ZEM_EXPORT ZEMIContainer final : public ZEMBaseUnknown {
  ZEM_LATE_TYPED_COMPONENT(ZEMIContainer);

 public:
  ZEMMetaClass* GetMetaObject() const override { return _lateType; }

  /// Null once the container is removed or closed.
  ZEMDocument* GetDocument() const { return _document; }
  /// The container that holds this one: for one at the top, the document's compound container.
  ZEMIContainer* GetOwner() const { return _owner; }
  /// Never given twice in one document.
  std::uint32_t GetId() const { return _id; }

  /// By default the name of the late type.
  const ZEMUnicodeString& GetUserId() const { return _userId; }
  void SetUserId(const ZEMUnicodeString& userId) { _userId = userId; }

  // Nested containers.

  /// A new, empty member container. Nobody initialises it but its creator.
  ZEMIContainer_var CreateContainer(std::string_view lateType,
                                    std::string_view superType = "ZEMFeatCont");
  const std::vector<ZEMIContainer_var>& Containers() const { return _containers; }
  /// The first member container of that late type or user identifier, or null.
  ZEMIContainer* FindContainer(std::string_view typeOrUserId) const;

  // Members. Listings are snapshots in the order of creation; only the features of types that can
  // answer are looked at.

  /// The features, and before them the nested containers, that answer an interface.
  ObjectList ListMembers(const ZEMMetaClass* interface) const;

  template <class Interface>
  std::vector<Handle<Interface>> ListMembers() const {
    return Answering<Interface>(Candidates(Interface::MetaObject()));
  }

  /// The first feature that answers an interface or is a kind of a late type, or null.
  ZEMSpecObject* FirstMember(
      const ZEMMetaClass* interfaceOrType = ZEMSpecObject::MetaObject()) const;
  ZEMSpecObject* FindMember(std::uint32_t id) const;
  /// The features that are types: those of a library or a catalog.
  ObjectList ListStartUps() const;
  /// Whether a start-up of the type of that name is a member. Costs the number of types in the
  /// container, whatever the number of their instances.
  bool HoldsStartUp(std::string_view typeName) const;
  std::size_t CountFeatures() const { return _featureCount; }

  // The catalogs and libraries that the features come from, in the order of loading.

  /// Loads a built-in catalog by its bare name, or any other by its path. Null when it cannot be
  /// read. Loading one twice lists it once.
  ZEMIContainer_var OpenCatalog(const ZEMUnicodeString& name);
  /// Makes a new library, saves it under `path` and loads it. Null when a file is there already or
  /// none can be written.
  ZEMIContainer_var CreateCatalog(const ZEMUnicodeString& path);
  /// The root containers of the loaded catalogs, without those that cannot be read any more.
  std::vector<ZEMIContainer_var> ListCatalogs() const;
  /// The same one at a time, without a list: their number, and the root container of the one at a
  /// position from 0, loaded again when it was closed; null when it cannot be read any more.
  /// Loading one may load more.
  std::size_t CountCatalogs() const { return _catalogs.size(); }
  ZEMIContainer_var GetCatalog(std::size_t position) const;
  /// Their storage names.
  TextList ListCatalogNames() const;

  /// Deletes the container with all that it holds. Nothing is cleaned up and nobody is told.
  void remove(int closing = 0);

 private:
  friend class BuiltInCatalog;
  friend class DocumentReader;
  friend class DocumentWriter;
  friend class FeatureCloner;
  friend class FeatureCopier;
  friend class ZEMDocument;
  friend class ZEMSpecObject;

  /// The features of one type, by ascending identifier. A removed one leaves a gap for a while.
  struct Bucket {
    struct Entry {
      std::uint32_t id;
      ZEMSpecObject* feature;
    };
    std::vector<Entry> entries;
    std::size_t first = 0;  ///< There are only gaps before it.
    std::size_t gaps = 0;
    std::size_t startUps = 0;
    std::uint32_t lastNumber = 0;
  };

  struct Catalog {
    ZEMUnicodeString name;
    mutable Weak<ZEMIContainer> container;
  };

  ZEMIContainer(ZEMDocument& document, ZEMIContainer* owner, ZEMMetaClass* lateType,
                std::uint32_t id);

  ZEMIContainer& AddContainer(std::string_view lateType, std::string_view superType,
                              std::uint32_t id);
  /// This container and all that are nested in it, each before its own.
  std::vector<ZEMIContainer*> WithNested();

  ZEMSpecObject& NewMember(const FeatureType& type, const ZEMUnicodeString& name);
  /// The container takes over the creator's reference.
  void Admit(ZEMSpecObject& feature);
  void Dismiss(ZEMSpecObject& feature);
  void Unlist(const ZEMSpecObject& feature);
  void Retype(ZEMSpecObject& feature, const FeatureType& type);
  /// Makes a member a start-up.
  void MarkStartUp(ZEMSpecObject& feature);
  std::uint32_t NextNumber(const FeatureType& type) { return ++_buckets[&type].lastNumber; }

  std::vector<ZEMSpecObject*> Features(const ZEMMetaClass* interface) const;
  std::vector<ZEMBaseUnknown*> Candidates(const ZEMMetaClass* interface) const;
  /// Deletes the content of these containers at once.
  static void Dissolve(const std::vector<ZEMIContainer*>& containers);

  ZEMDocument* _document;
  ZEMIContainer* _owner;
  ZEMMetaClass* _lateType;
  ZEMUnicodeString _userId;
  std::uint32_t _id;
  std::uint32_t _lastFeatureId = 0;
  /// Given out before the document was last closed: new features go on from there. Not saved, so
  /// that a document just opened is still what its file holds.
  std::uint32_t _lastFeatureIdBefore = 0;
  std::size_t _featureCount = 0;
  std::unordered_map<const FeatureType*, Bucket> _buckets;
  std::vector<ZEMIContainer_var> _containers;
  std::vector<Catalog> _catalogs;
};

/// A container plays these roles itself.
using ZEMICatalogManager = ZEMIContainer;
using ZEMICompoundContainer = ZEMIContainer;
using ZEMIFactoryOfContainers = ZEMIContainer;

/// Whether the container is the clipboard's.
ZEM_EXPORT bool ZEMSpecIsClipSource(const ZEMIContainer_var& container);

/// These only tell the host: that containers of a late type are copied feature by feature, and that
/// a new container is ready for use.
ZEM_EXPORT void SpecBindNativeFormat(const char* lateType);
ZEM_EXPORT void ZEMOmbPerformAfterContainerCreation(ZEMIContainer& container);

ZEM_DECLARE_HANDLE(ZEMIExternalLinks);

class ZEMIExternalLinks : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIExternalLinks, ZEMBaseUnknown);

 public:
  /// Appends the features of other documents that the container's features link to, each once.
  virtual HRESULT GetExternalLinks(ObjectList& ioLinks) = 0;
};

ZEM_FORWARDER(ZEMIExternalLinks, (GetExternalLinks, 1));

/// The base of the extensions through which a container answers ZEMIExternalLinks.
class ZEM_EXPORT ZEMEContExternalLinks : public ZEMBaseUnknown {
 public:
  HRESULT GetExternalLinks(ObjectList& ioLinks);
};

}  // namespace zenthra
