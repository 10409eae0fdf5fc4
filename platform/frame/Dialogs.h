// The dialogs that the library opens. Showing them is the host's: these only tell its observer.

#pragma once

#include "platform/frame/ZEMApplicationFrame.h"
#include "platform/runtime/HostObserver.h"

namespace zenthra {

/// The parent of every dialog; empty without a frame.
inline ZEMBaseUnknown_var MainWindow() {
  const ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  return frame ? frame->GetMainWindow() : nullptr;
}

struct ZEMDlgNotify {
  /// A message that the user must acknowledge. The request's text is the title, a line break and
  /// the message.
  static void DisplayBlocked(const ZEMUnicodeString& text, const ZEMUnicodeString& title) {
    TellHost("ZEMDlgNotify", {MainWindow()}, title + "\n" + text);
  }
};

struct ZEMFmuReporterDialogBox {
  /// The entries of a ZEMIReporter, in a window that nobody waits for.
  static void Show(const ZEMUnicodeString& identifier, ObjectRef reporter) {
    TellHost("ZEMFmuReporterDialogBox", {MainWindow(), reporter}, identifier);
  }
};

}  // namespace zenthra
