// The services of the product structure.

#pragma once

#include <optional>

#include "platform/features/Edge.h"
#include "platform/products/ZEMIProduct.h"

namespace zenthra {

class ZEMDocument;
ZEM_DECLARE_HANDLE(ZEMIContainer);

/// Prepares a new container for holding products.
ZEM_EXPORT void PrdInitContainerForPrdStructure(const ZEMIContainer_var& container);

/// The root of a product document; empty for any other document.
ZEM_EXPORT ZEMIProduct_var PrdGiveDocRootProduct(ZEMDocument* document);

/// The first reference product of the container with that part number, if any.
ZEM_EXPORT ZEMIProduct_var PrdGetRefProductByNameInContainer(const ZEMIContainer_var& container,
                                                             const ZEMUnicodeString& number);

/// Whether this is the reference at the top of a document's tree. False for an empty handle.
ZEM_EXPORT bool ZEMPrdIsItARootProduct(const ZEMIProduct_var& product);

/// Gives `target` a new child that is an instance of the reference of `source`. It takes the
/// placements of the instance `imitated` and of its descendants, and its name when that is free.
/// Without one, a `source` that is an instance is imitated.
ZEM_EXPORT HRESULT PrdCopySourceAndPlugToTarget2(const ZEMIProduct_var& source,
                                                 const ZEMIProduct_var& target,
                                                 ZEMIProduct_var& oCopy,
                                                 const ZEMIProduct_var& imitated = {});

class ZEM_EXPORT ZEMPrdServices {
 public:
  ZEMPrdServices() = delete;

  /// Every loaded product that is instantiated from this one, directly or not, the nearest first.
  static ObjectList GetAllInstances(const ZEMIProduct_var& product);

  /// The name of the reference product, also when its document is missing.
  static std::optional<ExternalName> GetReferenceName(const ZEMIProduct_var& product);

  /// Only tells the host.
  static void DeclareComponentActivationCBs(const ZEMIContainer_var& container);
};

class ZEM_EXPORT ZEMPrdPrivateServices {
 public:
  ZEMPrdPrivateServices() = delete;

  /// Brings the container's instances in step with references that have changed while it was not
  /// loaded. Does nothing while synchronisation is off.
  static void Compute(const ZEMIContainer_var& container);

  /// A flag, not a counter. It is on at first.
  static void SetSynchro(bool on);

  /// Every occurrence can be placed on its own already, so these only tell the host.
  static void MakeSoftAssemblyForProcess(const ZEMIProduct_var& instance);
  static void MakeSoftAssemblyWithSmartSynchroForProcess(const ZEMIProduct_var& instance);
};

class ZEM_EXPORT ZEMPrdModelAccess {
 public:
  ZEMPrdModelAccess() = delete;

  /// The list in which a product owns its children.
  static ZEMISpecAttrKey* GetKeyComponents(ZEMISpecAttrAccess* access);

  /// These only tell the host.
  static void StaticExtract(const ZEMIContainer_var& catalog);
  static void RefreshComponents(const ZEMIProduct_var& reference);
};

/// Whether a host shows a product from its cache ("VisuMode") or has loaded it in full.
class ZEM_EXPORT ZEMPrdWorkModeServices {
 public:
  ZEMPrdWorkModeServices() = delete;

  static constexpr const char* kVisuMode = "VisuMode";
  static constexpr const char* kProdMode = "ProdMode";

  /// The empty text for an empty handle.
  static ZEMUnicodeString CurrentWorkMode(const ZEMIProduct_var& product);
  static HRESULT ChangeWorkMode(const ZEMIProduct_var& product, const ZEMUnicodeString& mode);
};

class ZEM_EXPORT ZEMPrdSettings {
 public:
  ZEMPrdSettings() = delete;

  /// Whether the host works with a cache of the products' shapes. It is off at first.
  static bool IsCacheOn();
  static void SetCacheOn(bool on);
};

// Connections, graphics and the editing of links are the host's: what follows only tells it.

class ZEM_EXPORT ZEMPrdConnectionServices {
 public:
  ZEMPrdConnectionServices() = delete;
  static void LaunchConnectionUpgrade(const ZEMIContainer_var& container);
};

class ZEM_EXPORT ZEMPrdCopyServices {
 public:
  ZEMPrdCopyServices() = delete;
  static void PrdCopyGraphicProperties(const ZEMIProduct_var& source, const ZEMIProduct_var& copy);
};

ZEM_EXPORT void ActionOnEditLinks(ObjectRef notification, const ZEMIProduct_var& root);

}  // namespace zenthra
