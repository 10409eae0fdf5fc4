// Which products of a process document belong to an export context.

#include "export/ProductTree.h"
#include "platform/process_interfaces/ZEMIPcsExportContext.h"
#include "platform/process_interfaces/ZEMIQPFProcessContainer.h"
#include "platform/runtime/Binding.h"

namespace zenthra {
namespace {

/// Whether a product lies below the context's list. Nothing lies below one of the PPR context.
bool BelongsTo(ZEMPcsContext context, ObjectRef product) {
  const auto path = PathTo(product);
  // A product below a list has at least the path root, list, product. The root alone (1), a list
  // itself (2) and anything that is no product (0) are refused, which also keeps path[1] in range.
  if (path.size() < 3) return false;
  const ZEMUnicodeString list = path[1]->GetInstanceName();
  return (context == ZEMPcsContext::Products && list == kItemNames.instance) ||
         (context == ZEMPcsContext::Resources && list == kResourceNames.instance);
}

}  // namespace

class ZEMEPcsExportContextPPR : public ZEMIPcsExportContext {
  ZEM_COMPONENT(ZEMEPcsExportContextPPR);

 public:
  HRESULT GetDataToExport(ZEMPcsContext context, ObjectList*& ioObjects,
                          ZEMBaseUnknown* root) override {
    // The comparison relies on PPR being the lowest context and Resources the highest. Each
    // refusal in this method comes before ListAt, so a failed call leaves ioObjects as it was.
    if (context < ZEMPcsContext::PPR || context > ZEMPcsContext::Resources) return E_INVALIDARG;
    if (Answers<ZEMIProduct>(root)) {
      // With the PPR context this refuses every product.
      if (!BelongsTo(context, root)) return E_INVALIDARG;
      ListAt(&ioObjects).Append(root);
      return S_OK;
    }
    const ZEMIQPFProcessContainer_var container = this;
    if (!container) return E_FAIL;
    ObjectList& objects = ListAt(&ioObjects);
    // The two tests exclude rather than select, so PPR passes both and gets the products followed
    // by the resources.
    if (context != ZEMPcsContext::Resources) objects.AppendAll(Take(container->GetProducts()));
    if (context != ZEMPcsContext::Products) objects.AppendAll(Take(container->GetResources()));
    return S_OK;
  }
};

ZEM_IMPLEMENT(ZEMEPcsExportContextPPR, DirectCodeExtension, ZEMIPcsExportContext, "ZEMQPFCont");
ZEM_BOA(ZEMIPcsExportContext, ZEMEPcsExportContextPPR);

}  // namespace zenthra
