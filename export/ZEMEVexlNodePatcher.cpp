// Marks the root of an exported product tree as a PPR context, and its resources as resources.

#include "export/ProductTree.h"
#include "platform/exchange/ZEMIVexlStream.h"
#include "platform/features/ZEMSpecObject.h"
#include "platform/runtime/Binding.h"

namespace zenthra {
namespace {

ZEMLightXmlElement AddExtension(ZEMLightXmlElement node, const char* type) {
  return ZEMVexlLightGeneratorServices::CreateVexlNodeWithAttribute(node, "Extension", XSI_TYPE_S,
                                                                    type);
}

void MarkAsContext(ZEMLightXmlElement node) {
  node.AddChild("V_discipline", "PPRContext");
  AddExtension(node, "PLMKRNPPRContextExtensionType");
}

void MarkAsResource(ZEMLightXmlElement node) {
  AddExtension(node, "PLMKRNResTypingExtensionType").AddChild("V_MainType", "Organizational");
  // The discipline is added after the extension and then moved, so that it stands first among the
  // node's children.
  node.MoveChildToFront(node.AddChild("V_discipline", "Organizational"));
}

}  // namespace

/// Extends the root of the export. It tells the resources by their coming after the resource list.
class ZEMEVexlNodePatcher : public ZEMIVexlNodePatcher {
  ZEM_COMPONENT(ZEMEVexlNodePatcher);

 public:
  // Both flags live on from one node to the next. Without this call before another tree, its root
  // would not be marked and its first nodes could pass for resources.
  void Reset() override {
    _awaitsRoot = true;
    _isUnderResourceList = false;
  }

  // The outcome depends on the order of the calls. For the PPR root, the product list, a part, the
  // resource list and a robot, the root becomes the context, the next two stay as they are, and
  // the last two become resources.
  HRESULT PatchNode(ZEMBaseUnknown* object, ZEMLightXmlElement node) override {
    const ZEMIProduct_var product = object;
    if (!product) return E_FAIL;
    // Instances are passed over with success and leave both flags alone.
    if (FAILED(product->IsReference())) return S_OK;

    const ZEMUnicodeString number = product->GetPartNumber();
    if (number == _productListLabel) _isUnderResourceList = false;
    // Set before the marking below, so the list's own reference is marked as a resource too,
    // unless it is the awaited root.
    if (number == _resourceListLabel) _isUnderResourceList = true;

    if (_awaitsRoot && IsOrIsInstantiatedFrom(product)) {
      MarkAsContext(node);
      _awaitsRoot = false;
    } else if (_isUnderResourceList) {
      MarkAsResource(node);
    }
    return S_OK;
  }

 private:
  // Climbs from the object that carries this extension through its references. Running out of
  // levels means that the node belongs to something else.
  bool IsOrIsInstantiatedFrom(const ZEMIProduct_var& reference) const {
    const ZEMSpecObject* level = As<ZEMSpecObject>(this);
    while (level && reference != level) level = level->Reference();
    return level != nullptr;
  }

  const ZEMUnicodeString _productListLabel = ProductListLabel();
  const ZEMUnicodeString _resourceListLabel = ResourceListLabel();
  bool _awaitsRoot = true;
  bool _isUnderResourceList = false;
};

ZEM_IMPLEMENT(ZEMEVexlNodePatcher, DirectExtension, ZEMIVexlNodePatcher, "ASMPRODUCT");
ZEM_BOA(ZEMIVexlNodePatcher, ZEMEVexlNodePatcher);

}  // namespace zenthra
