// The root container of a process document. It builds the document's other containers, and is the
// way to its processes, its products and its resources.

#pragma once

#include <optional>

#include "documents/ProductTree.h"
#include "foundation/QPFModifyKind.h"
#include "platform/process_interfaces/ZEMIQPFProcessContainer.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFMonoProcessContainer);

class ZEMQPFContExt : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMQPFContExt);

 public:
  ZEMQPFContExt();

  /// Null for anything but a root container.
  static ZEMQPFContExt* Of(const ZEMIQPFProcessContainer_var& container) {
    return ImplementerAs<ZEMQPFContExt>(container);
  }

  void Init(bool isNew);
  ZEMBaseUnknown* GetRootContainer(const char* interfaceName);
  HRESULT ChangeComponentState(ComponentState state) override;

  /// While the document is being loaded, the level of its file: the first process that is migrated
  /// rewrites the stamp, which the others still need.
  int GetModelLevel() const;

  // Processes and activity types.

  ZEMIContainer_var GetLibraryContainer();
  ZEMIQPFActivityType_var GetActivityType(const ZEMUnicodeString& typeName);
  ObjectList* GetActivityTypes(int scope);
  ObjectList* GetAllRootActivities();
  ZEMIQPFActivityRoot_var CreateProcess(const ZEMUnicodeString& rootTypeName);
  ZEMIQPFActivityRoot_var CreateProcessFromLibrary(const ZEMUnicodeString& rootTypeName,
                                                   const ZEMUnicodeString& libraryName);
  int RemoveProcess(const ZEMISpecObject_var& root);

  // Products and resources.

  /// "Item.1" and "Resource.1", looked up when they are not known.
  ZEMIProduct_var GetItemListProduct();
  ZEMIProduct_var GetResourceListProduct();

  ObjectList* GetProducts();
  ObjectList* GetResources();
  void AddProducts(const ZEMBaseUnknown_var& product);
  void AddResources(const ZEMBaseUnknown_var& resource);
  void AddCopiedItems(const ZEMBaseUnknown_var& product);
  void AddCopiedResources(const ZEMBaseUnknown_var& resource);
  void RemoveProducts(const ZEMBaseUnknown_var& product);
  void RemoveResources(const ZEMBaseUnknown_var& resource);

  // Files, and the manufacturing bill of material.

  HRESULT IsFileTypeImportable(const ZEMUnicodeString& fileType);
  HRESULT AddProducts(const ZEMUnicodeString& path, const ZEMUnicodeString& fileType);
  HRESULT AddResources(const ZEMUnicodeString& path, const ZEMUnicodeString& fileType);
  HRESULT ReorderProducts(const ZEMUnicodeString& kind, const ZEMRawCollint& order);
  ZEMIProduct_var CreateMBOMProduct(const ZEMIProduct_var& father);
  ZEMIProduct_var CreateProductSetup(const ZEMIProduct_var& father);

 private:
  ZEMIContainer& Container() const;
  /// Null once the document is closed.
  ZEMDocument* Document() const { return Container().GetDocument(); }
  std::vector<ZEMIQPFMonoProcessContainer_var> Processes() const;
  ZEMIContainer_var GetProductContainer() const;
  ZEMIContainer_var GetPPRContainer() const;

  void InitProcesses();
  void CreateContent();
  void CreateProductContainer();
  void CreateResourceContainer();
  void CreatePPRContainer();
  void RegisterDocumentsForUndo(const ZEMIContainer& pprContainer) const;
  void InstallMenuProvider();

  void FindListProducts();
  ZEMIProduct_var GetListProduct(ContextKind kind);
  void CopyIntoContext(const ZEMBaseUnknown_var& object, ContextKind kind, bool smart);
  void RemoveFromContext(const ZEMBaseUnknown_var& object, ContextKind kind);
  HRESULT Import(const ZEMUnicodeString& path, ContextKind kind);

  /// Tells every process of a change to this container.
  void DispatchToAllRoots(QPFModifyKind kind, ObjectRef son = {});

  std::optional<int> _levelOfFile;
  /// A process may name its own document, or one that names it back, as a library of types.
  bool _isInitialising = false;
  Weak<ZEMIProduct> _itemList;
  Weak<ZEMIProduct> _resourceList;
  ZEMBaseUnknown_var _menuProvider;
};

}  // namespace zenthra
