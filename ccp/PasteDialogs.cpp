/*
 * Builds the texts of the paste messages from the error catalogue, with English defaults, and
 * shows them in blocking dialogs. ShowInstanceNotCopied does not ask ArePasteWarningsShown, so a
 * caller that respects that setting must ask first.
 */
#include "ccp/PasteDialogs.h"

#include "foundation/ZEMQPFErrors.h"
#include "platform/frame/Dialogs.h"
#include "platform/frame/ZEMRecord.h"
#include "platform/runtime/Environment.h"
#include "platform/runtime/ZEMMsgCatalog.h"

namespace zenthra {
namespace {

ZEMUnicodeString Message(std::string_view key, const ZEMUnicodeString& defaultText) {
  return ZEMMsgCatalog::BuildMessage(kErrorCatalog, key, {}, defaultText);
}

}  // namespace

void ShowPasteNotAllowed() {
  ZEMDlgNotify::DisplayBlocked(Message("ErrorMessage", "Paste not allowed"),
                               Message("Title", "Paste Error"));
}

bool ArePasteWarningsShown() {
  const ZEMRecord& journal = *ZEMRecord::GetMain();
  const bool isJournaled = journal.IsCapture() || journal.IsReplay();
  // The variable counts only during capture or replay; in an ordinary session the frame alone
  // decides.
  if (isJournaled && ZEMGetEnvValue("KRZ_DISABLE_CCP_WARNING")) return false;
  const ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  return frame && frame->GetDisplayAlerts();
}

void ShowInstanceNotCopied(const ZEMUnicodeString& instanceName) {
  if (!ZEMFrmEditor::GetCurrentEditor()) return;
  const ZEMUnicodeString text =
      Message("WarnMessage",
              "An instance of the product with the same name exists in target document. "
              "The instance is not copied: ");
  // The name is joined to the end of the catalogue text, so a translation must also end where a
  // name can follow.
  ZEMDlgNotify::DisplayBlocked(text + instanceName, Message("Title2", "Paste Warning"));
}

}  // namespace zenthra
