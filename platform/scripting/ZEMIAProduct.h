// The product structure as scripts see it.

#pragma once

#include "platform/scripting/ZEMIADocument.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIAProduct);
ZEM_DECLARE_HANDLE(ZEMIAProducts);

/// Its name is the instance name, and its parent the father product or else the document.
class ZEMIAProduct : public ZEMIABase {
  ZEM_INTERFACE(ZEMIAProduct, ZEMIABase);

 public:
  virtual HRESULT get_PartNumber(BSTR& oNumber) = 0;
  virtual HRESULT put_PartNumber(const BSTR& number) = 0;
  virtual HRESULT get_Products(ZEMIAProducts*& oChildren) = 0;
};

ZEM_SCRIPTABLE(ZEMIAProduct, (get_PartNumber, 1), (put_PartNumber, 1), (get_Products, 1));

/// The children of a product, and a face of that product.
class ZEMIAProducts : public ZEMIACollection {
  ZEM_INTERFACE(ZEMIAProducts, ZEMIACollection);

 public:
  virtual HRESULT Item(const VARIANT& index, ZEMIAProduct*& oChild) = 0;
  /// Adds an instance of a new reference.
  virtual HRESULT AddNewProduct(const BSTR& partNumber, ZEMIAProduct*& oChild) = 0;
  /// Adds a child for each file, up to the first that cannot be added.
  virtual HRESULT AddComponentsFromFiles(const SAFEARRAY& paths) = 0;
  /// `child` is a position, a name or the product.
  virtual HRESULT Remove(const VARIANT& child) = 0;
};

ZEM_SCRIPTABLE(ZEMIAProducts, (Item, 2), (AddNewProduct, 2), (AddComponentsFromFiles, 1),
               (Remove, 1));

ZEM_DECLARE_HANDLE(ZEMIAProductDocument);

class ZEMIAProductDocument : public ZEMIADocument {
  ZEM_INTERFACE(ZEMIAProductDocument, ZEMIADocument);

 public:
  virtual HRESULT get_Product(ZEMIAProduct*& oRoot) = 0;
};

ZEM_SCRIPTABLE(ZEMIAProductDocument, (get_Product, 1));

}  // namespace zenthra
