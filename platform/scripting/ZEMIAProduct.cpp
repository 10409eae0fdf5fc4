/*
 * Presents a product structure to scripts: a product, its children and the document that holds the
 * root. Product and collection of children are both extensions of ASMPRODUCT, so get_Products is a
 * query on the same object, and the parent of the collection is that object again. Children are
 * read and changed through Father(), which may be another occurrence than the one the script
 * holds. Going up by get_Parent ends at the document.
 */
#include "platform/scripting/ZEMIAProduct.h"

#include "platform/documents/ZEMDocument.h"
#include "platform/products/ZEMPrdServices.h"
#include "platform/scripting/ListedCollection.h"
#include "platform/scripting/ZEMIAResource.h"
#include "platform/scripting/ZEMIBaseAccess.h"

namespace zenthra {

class ZEMIAProductImpl : public ZEMBaseObject {
  ZEM_COMPONENT(ZEMIAProductImpl);

 public:
  // The same object answers as product and as resource, so its base is itself, seen as
  // ZEMIAProduct.
  HRESULT GetBase(ZEMBaseDispatch*& oBase) { return HandOutAs<ZEMIAProduct>(this, oBase); }

  HRESULT get_Parent(ZEMBaseDispatch*& oParent) override {
    const ZEMIProduct_var father = Product().GetFatherProduct();
    return father ? HandOutAs<ZEMIAProduct>(father, oParent)
                  : HandOutAs<ZEMIADocument>(ZEMSpecGetObjectDocument(this), oParent);
  }

  HRESULT get_PartNumber(BSTR& oNumber) { return HandOutText(Product().GetPartNumber(), oNumber); }

  HRESULT put_PartNumber(const BSTR& number) {
    if (!Product().GetReferenceProduct()) return E_FAIL;
    Product().SetPartNumber(ZEMUnicodeString(number));
    return S_OK;
  }

  HRESULT get_Products(ZEMIAProducts*& oChildren) { return QueryInto(this, &oChildren); }

 private:
  ZEMIProduct& Product() const { return *As<ZEMIProduct>(this); }
};

ZEM_IMPLEMENT(ZEMIAProductImpl, Extension, ZEMBaseUnknown, "ASMPRODUCT");
ZEM_TIE(ZEMIBaseAccess, ZEMIAProductImpl);
ZEM_SCRIPT_TIE(ZEMIAProduct, ZEMIAProductImpl);
ZEM_SCRIPT_TIE(ZEMIAResource, ZEMIAProductImpl);

class ZEMIAProductsImpl : public ListedCollection<ZEMIAProducts, ZEMIAProduct> {
  ZEM_COMPONENT(ZEMIAProductsImpl);

 public:
  HRESULT get_Parent(ZEMBaseDispatch*& oParent) override {
    return HandOutAs<ZEMIAProduct>(this, oParent);
  }

  HRESULT AddNewProduct(const BSTR& partNumber, ZEMIAProduct*& oChild) {
    // The status of the query is dropped and oChild alone decides whether the call succeeded.
    QueryInto(Father().AddNewProduct(ZEMUnicodeString(partNumber)), &oChild);
    return oChild ? S_OK : E_FAIL;
  }

  HRESULT AddComponentsFromFiles(const SAFEARRAY& paths) {
    // Every element must be a text before the first file is added, so a wrong type changes
    // nothing. A file that fails later is different: with three paths and a bad second one, the
    // first stays added and the third is not tried.
    if (!std::ranges::all_of(paths.elements, &VARIANT::GetIf<ZEMUnicodeString>)) {
      return E_INVALIDARG;
    }
    for (const VARIANT& path : paths.elements) {
      if (!Father().AddComponentFromFile(path.ToText())) {
        return ScriptFailure("CannotAddFile", {path.ToText()});
      }
    }
    return S_OK;
  }

  HRESULT Remove(const VARIANT& child) {
    if (const auto* object = child.GetIf<IDispatch_var>()) return Father().RemoveProduct(*object);
    ZEMIAProduct_var found;
    const HRESULT result = Item(child, Out(found));
    return FAILED(result) ? result : Father().RemoveProduct(found);
  }

 private:
  /// Scripts reach the list products of a process as references, but its items and resources are
  /// the occurrences below their instances. So such a reference shows those.
  ZEMIProduct& Father() const {
    // Where several instances answer ZEMIPrdGhost, the first in the list is used.
    const auto lists = Answering<ZEMIPrdGhost>(FeatureOf(this).ListInstances());
    return *As<ZEMIProduct>(lists.empty() ? ObjectRef(this) : ObjectRef(lists.front()));
  }

  // Count and access by position go straight to the father, without the list that Elements
  // returns. All three must describe the same children in the same order, or an index and an
  // enumeration would disagree.
  ObjectList Elements() override { return Father().ListChildren(); }
  int Size() override { return Father().GetChildrenCount(); }
  ZEMBaseUnknown_var At(int position) override {
    ZEMSpecObject& father = FeatureOf(&Father());
    return father.GetSpecObject(ZEMPrdModelAccess::GetKeyComponents(&father), position);
  }
};

ZEM_IMPLEMENT(ZEMIAProductsImpl, Extension, ZEMBaseUnknown, "ASMPRODUCT");
ZEM_SCRIPT_TIE(ZEMIAProducts, ZEMIAProductsImpl);

class ZEMIAProductDocumentImpl : public ZEMIADocumentImpl {
  ZEM_COMPONENT(ZEMIAProductDocumentImpl);

 public:
  HRESULT get_Product(ZEMIAProduct*& oRoot) {
    return QueryInto(PrdGiveDocRootProduct(&Document()), &oRoot);
  }
};

ZEM_IMPLEMENT(ZEMIAProductDocumentImpl, Extension, ZEMBaseUnknown, "ZEMProduct");
ZEM_SCRIPT_TIE(ZEMIAProductDocument, ZEMIAProductDocumentImpl);

}  // namespace zenthra
