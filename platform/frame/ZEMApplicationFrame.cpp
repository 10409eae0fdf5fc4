#include "platform/frame/ZEMApplicationFrame.h"

#include "platform/runtime/HostObserver.h"

namespace zenthra {
namespace {

ZEMApplicationFrame* currentFrame = nullptr;
ZEMFrmEditor* currentEditor = nullptr;
ZEMFrmLayout* currentLayout = nullptr;

}  // namespace

ZEMApplicationFrame* ZEMApplicationFrame::GetFrame() { return currentFrame; }
void ZEMApplicationFrame::SetFrame(ZEMApplicationFrame* frame) { currentFrame = frame; }

ZEMFrmEditor* ZEMFrmEditor::GetCurrentEditor() { return currentEditor; }
void ZEMFrmEditor::SetCurrentEditor(ZEMFrmEditor* editor) { currentEditor = editor; }

ZEMFrmLayout* ZEMFrmLayout::GetCurrentLayout() { return currentLayout; }
void ZEMFrmLayout::SetCurrentLayout(ZEMFrmLayout* layout) { currentLayout = layout; }

HRESULT ZEMFrmLayout::UpdateNavigGraph() const {
  if (!_graph) return E_FAIL;
  TellHost("UpdateDisplay", {_graph});
  return S_OK;
}

}  // namespace zenthra
