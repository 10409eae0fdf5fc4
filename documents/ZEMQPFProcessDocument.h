// The process document: it sets up its containers, gives its roots, and turns the events of its
// features into notifications for the listeners of its processes.

#pragma once

#include "documents/ZEMQPFDocumentInit.h"
#include "foundation/QPFModifyKind.h"

namespace zenthra {

class ZEMINavigateItem;

class ZEMQPFProcessDocument : public ZEMQPFDocumentInit {
  ZEM_COMPONENT(ZEMQPFProcessDocument);

 public:
  ZEMQPFProcessDocument();

  void Init(bool isNew) override;

  ObjectList* GiveDocRoots();
  void GetDefaultRoot(const ZEMBaseUnknown_var&) {}

  /// What an application has bound to "PcsType_" followed by the name of the class or of one of its
  /// bases, or null. The answer is kept, and lives, until the last process document is closed.
  static ZEMINavigateItem* GetTypeNavigateItem(const ZEMMetaClass* type);

 private:
  void ListenToDocument();
  void OnChange(const ObjectList& path);
  void OnDeletion(const ObjectList& path);
  void OnLinksEdited(ObjectRef notification);
  void OnLinksChanged();
  void OnRemoval();

  /// Once for each of the two lists, of products and of resources, in which the product is.
  void AnnounceListedProduct(QPFModifyKind kind, const ZEMBaseUnknown_var& product);

  ObjectList Roots() { return Take(GiveDocRoots()); }
};

}  // namespace zenthra
