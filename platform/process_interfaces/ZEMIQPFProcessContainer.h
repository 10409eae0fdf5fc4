// Answered by the root container of a process document: its processes, and the products and
// resources that they work with.

#pragma once

#include "platform/process_interfaces/ZEMIQPFContainer.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFActivityRoot);
ZEM_DECLARE_HANDLE(ZEMIQPFProcessContainer);
ZEM_DECLARE_HANDLE(ZEMISpecObject);

/// Every list is new, never null, and the caller's to delete.
class ZEMIQPFProcessContainer : public ZEMIQPFContainer {
  ZEM_INTERFACE(ZEMIQPFProcessContainer, ZEMIQPFContainer);

 public:
  /// In the order in which the processes were created.
  virtual ZEMListValZEMBaseUnknown_var* GetAllRootActivities() = 0;

  /// A new process, whose root has that type and name; without one, a physical activity "Process".
  virtual ZEMIQPFActivityRoot_var CreateProcess(const ZEMUnicodeString& rootTypeName) = 0;
  /// The same, with one more library in which the type may be found.
  virtual ZEMIQPFActivityRoot_var CreateProcessFromLibrary(const ZEMUnicodeString& rootTypeName,
                                                           const ZEMUnicodeString& libraryName) = 0;
  /// Removes the process that a feature belongs to. Always 1, also when there is none.
  virtual int RemoveProcess(const ZEMISpecObject_var& root) = 0;

  /// The instances under "Item", then the objects of the product context that are no products.
  virtual ZEMListValZEMBaseUnknown_var* GetProducts() = 0;
  /// Enters an object in the product context; a product also gets an instance under "Item".
  virtual void AddProducts(const ZEMBaseUnknown_var& product) = 0;
  virtual void RemoveProducts(const ZEMBaseUnknown_var& product) = 0;

  /// The instances under "Resource".
  virtual ZEMListValZEMBaseUnknown_var* GetResources() = 0;
  virtual void AddResources(const ZEMBaseUnknown_var& resource) = 0;
  virtual void RemoveResources(const ZEMBaseUnknown_var& resource) = 0;
};

ZEM_FORWARDER(ZEMIQPFProcessContainer, (GetAllRootActivities, 0), (CreateProcess, 1),
              (CreateProcessFromLibrary, 2), (RemoveProcess, 1), (GetProducts, 0), (AddProducts, 1),
              (RemoveProducts, 1), (GetResources, 0), (AddResources, 1), (RemoveResources, 1));

}  // namespace zenthra
