// A node of a product structure.
//
// A reference product says what a thing is made of: it holds instances of other references. Each
// instance in turn has an occurrence of every child of its reference, so that one object stands for
// each place in the tree. An edit of the structure made on an instance goes to its reference, and
// shows in all the instances of that.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIProduct);

class ZEMIProduct : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIProduct, ZEMBaseUnknown);

 public:
  /// That of a reference is itself. Empty when its document is missing.
  virtual ZEMIProduct_var GetReferenceProduct() = 0;
  /// S_OK for a reference, E_FAIL for an instance.
  virtual HRESULT IsReference() = 0;
  /// Empty for a reference.
  virtual ZEMIProduct_var GetFatherProduct() = 0;

  /// The name of the reference. Changing it leaves the instance names alone.
  virtual ZEMUnicodeString GetPartNumber() = 0;
  virtual void SetPartNumber(const ZEMUnicodeString& number) = 0;
  /// At first the part number, "." and a counter. That of a reference is its part number.
  virtual ZEMUnicodeString GetInstanceName() = 0;
  virtual HRESULT SetInstanceName(const ZEMUnicodeString& name) = 0;

  virtual int GetChildrenCount() = 0;
  /// In the order in which they were added.
  virtual ObjectList ListChildren() = 0;
  /// All descendants, each before its own.
  virtual ObjectList ListAllChildren() = 0;

  /// Adds an instance of the reference of `product` or, for an empty handle, of a new reference.
  /// Gives the new child, or nothing when a product would contain itself.
  virtual ZEMIProduct_var AddProduct(const ZEMIProduct_var& product) = 0;
  /// The same for a new reference of that part number.
  virtual ZEMIProduct_var AddNewProduct(const ZEMUnicodeString& number) = 0;
  /// The new children, one entry for each of the products.
  virtual ObjectList AddProducts(const ObjectList& products) = 0;
  /// Adds an instance of the root product of a product file. Any other file that can be read gives
  /// a new reference that is named after it. Empty when the file cannot be read.
  virtual ZEMIProduct_var AddComponentFromFile(const ZEMUnicodeString& path) = 0;
  /// Deletes a child with all below it. E_INVALIDARG for anything but a child.
  virtual HRESULT RemoveProduct(const ZEMIProduct_var& child) = 0;

  /// The product below `ancestor` that is this one or is instantiated from it, the least deep
  /// first. Empty when there is none.
  virtual ZEMIProduct_var FindInstance(const ZEMIProduct_var& ancestor) = 0;
};

ZEM_DECLARE_HANDLE(ZEMIResource);

/// Says that an object can serve as a resource. Every product can.
class ZEMIResource : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIResource, ZEMBaseUnknown);
};

ZEM_FORWARDER(ZEMIResource);

/// How a node is shown in a product tree.
class ZEMIAsmNavigateStruct : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIAsmNavigateStruct, ZEMBaseUnknown);

 public:
  /// A new list: the instance name, then the part number.
  virtual ZEMListValZEMUnicodeString* GetIdentificators() = 0;
};

ZEM_FORWARDER(ZEMIAsmNavigateStruct, (GetIdentificators, 0));

ZEM_DECLARE_HANDLE(ZEMIPrdGhost);

/// Answered by a list product: an instance that only groups others, directly under the root of a
/// document that is no product document. Its children may be put in an order of their own, by
/// writing the list that ZEMPrdModelAccess names.
class ZEMIPrdGhost : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIPrdGhost, ZEMBaseUnknown);

 public:
  virtual ObjectList ListChildren() = 0;
};

ZEM_FORWARDER(ZEMIPrdGhost, (ListChildren, 0));

ZEM_DECLARE_HANDLE(ZEMIAsmPiecesFactory);

/// Answered by the containers of type "ZEMProdCont".
class ZEMIAsmPiecesFactory : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIAsmPiecesFactory, ZEMBaseUnknown);

 public:
  /// A new reference product. Without a part number, one is generated.
  virtual ZEMIProduct_var CreateProduct(const ZEMUnicodeString& number) = 0;
  /// The same, marked as the top of the container's tree.
  virtual ZEMIProduct_var CreateRootProduct(const ZEMUnicodeString& number) = 0;
};

}  // namespace zenthra
