// The services that work on the current editor and its window.

#include "foundation/Contexts.h"
#include "foundation/ZEMProcessUtilities.h"
#include "platform/frame/ZEMApplicationFrame.h"
#include "platform/process_interfaces/ZEMIQPFProcessContainer.h"
#include "platform/products/ZEMIProduct.h"

namespace zenthra {

HRESULT ZEMProcessUtilities::ReplaceExternalLink(const ZEMIProduct_var& oldReference,
                                                 const ZEMIProduct_var& product, int kind) {
  const ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  const ZEMDocument* document = editor ? editor->GetDocument() : nullptr;
  if (!document || !oldReference || !product) return E_FAIL;
  const ZEMIProduct_var newReference = product->GetReferenceProduct();
  if (newReference == oldReference) return E_FAIL;

  const ContextKind contextKind = kind == 1 ? ContextKind::Products : ContextKind::Resources;
  auto* process = As<ZEMIQPFProcessContainer>(document->GetRootContainer());
  ZEMSpecObject* context = FindContext(document->GetRootContainer(), contextKind);
  if (!process || !context) return E_FAIL;

  // The context lists the references in the order of their instances.
  const ObjectList listed = ListedInContext(*process, contextKind);
  int position = listed.Size();
  while (position > 0 && listed[position] != product) --position;
  if (oldReference != context->GetSpecObject(kListContext, position)) return E_FAIL;
  return context->SetSpecObject(kListContext, position, newReference) ? S_OK : E_FAIL;
}

HRESULT ZEMProcessUtilities::UpdateNavigGraph() {
  const ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  return layout ? layout->UpdateNavigGraph() : E_FAIL;
}

}  // namespace zenthra
