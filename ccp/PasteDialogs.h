// What a paste tells the user.

#pragma once

#include "platform/runtime/ZEMUnicodeString.h"

namespace zenthra {

void ShowPasteNotAllowed();

/// False without a frame that shows alerts. KRZ_DISABLE_CCP_WARNING also turns them off while the
/// journal is captured or replayed.
bool ArePasteWarningsShown();

/// Says that an instance of the target was used instead. Needs a current editor.
void ShowInstanceNotCopied(const ZEMUnicodeString& instanceName);

}  // namespace zenthra
