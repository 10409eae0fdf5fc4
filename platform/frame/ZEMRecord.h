// The journal in which a host captures a user's session and from which it replays one.

#pragma once

#include "platform/runtime/Export.h"

namespace zenthra {

class ZEM_EXPORT ZEMRecord {
 public:
  enum class Mode { Off, Capture, Replay };

  /// Never null.
  static ZEMRecord* GetMain();

  void SetMode(Mode mode) { _mode = mode; }
  bool IsCapture() const { return _mode == Mode::Capture; }
  bool IsReplay() const { return _mode == Mode::Replay; }

 private:
  Mode _mode = Mode::Off;
};

}  // namespace zenthra
