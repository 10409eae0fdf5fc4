// Reading and editing the product and resource contexts of a process document from outside.
//
// A product is external when its reference product lies in another document.

#pragma once

#include "platform/runtime/List.h"

namespace zenthra {

class ZEMBaseUnknown_Associations;
class ZEMDocument;
ZEM_DECLARE_HANDLE(ZEMIProduct);
ZEM_DECLARE_HANDLE(ZEMIQPFActivity);
ZEM_DECLARE_HANDLE(ZEMIQPFActivityRoot);

class ZEM_EXPORT ZEMQPFContextsServices {
 public:
  ZEMQPFContextsServices() = delete;

  enum ZEMQPFSearchContextsStatus {
    NotInContexts = 0,
    InProductContext = 1,
    InResourceContext = 2
  };

  /// Appends the external products of a context. E_FAIL when the document has no such context.
  static HRESULT GetProductContext(ZEMDocument* document, ObjectList& ioProducts);
  static HRESULT GetResourceContext(ZEMDocument* document, ObjectList& ioResources);

  /// Makes these the external products of a context; the product tree is left alone. E_FAIL when
  /// they are already.
  static HRESULT SetProductContext(ZEMDocument* document, const ObjectList& products);
  static HRESULT SetResourceContext(ZEMDocument* document, const ObjectList& resources);

  /// Appends the references of the topmost external products under "Item" or "Resource". The
  /// result is E_FAIL even so: callers read the list.
  static HRESULT GetExtRefProduct(ZEMDocument* document, ObjectList& ioProducts);
  static HRESULT GetExtRefResources(ZEMDocument* document, ObjectList& ioResources);

  /// Which of "Item" and "Resource" a product lies under. They themselves lie under neither.
  static ZEMQPFSearchContextsStatus SearchInContexts(const ZEMIProduct_var& product,
                                                     ZEMDocument* document);
  /// The same in the document of an activity.
  static int SearchInContexts(const ZEMIProduct_var& product, const ZEMIQPFActivity_var& activity);

  /// In every resource requirement, replaces each resource by the object associated to it.
  static HRESULT ReplaceResources(ZEMDocument* document,
                                  const ZEMBaseUnknown_Associations& associations);

  /// Removes the requirements of an activity that no resource fulfils. S_FALSE when there is none.
  static HRESULT CleanResources(ZEMIQPFActivity* activity);

  /// S_OK when one of the products is the default item of an input or output of the process,
  /// otherwise E_FAIL.
  static HRESULT UsedAsDefaultItem(const ObjectList* products, ZEMIQPFActivityRoot* root);

  /// S_FALSE when the activity lacks user attributes of its reference; with `update` it is given
  /// them instead.
  static HRESULT IsAttrListSynchronized(const ZEMIQPFActivity_var& activity, bool, bool update);

  /// Appends what only `current` has and what only `former` has, and gives the size of the two.
  static int ComputeError(const ObjectList& former, const ObjectList& current, ObjectList& ioAdded,
                          ObjectList& ioRemoved);
};

}  // namespace zenthra
