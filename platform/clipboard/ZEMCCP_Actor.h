// The clipboard, as a host drives it.
//
//   ZEMCCP_Actor::Copy({drill, deburr});
//   const ObjectList copies = ZEMCCP_Actor::Paste({station}, "QPF_IR");
//
// Selections and targets are features, or paths to them. The container of the first one does the
// work. Each call is one transaction, and errors of the containers pass through.

#pragma once

#include <string_view>

#include "platform/clipboard/ZEMFormat.h"

namespace zenthra {

class ZEM_EXPORT ZEMCCP_Actor {
 public:
  ZEMCCP_Actor() = delete;

  /// The bit of GetCCPType that is set during a drag.
  static constexpr int kDragAndDrop = 0x10;
  static int GetCCPType();

  /// False when there is nothing to copy; the clipboard then keeps what it had.
  static bool Copy(const ObjectList& selection);
  /// A removal that is refused throws before anything is copied or removed.
  static bool Cut(const ObjectList& selection);
  /// Removes what a cut would, and leaves the clipboard alone.
  static void Delete(const ObjectList& selection);
  static void Clear();

  /// What a user is offered for a paste onto that target or into that container.
  static FormatList ListPasteFormats(ObjectRef target);

  /// Gives the copies at the top: none when the paste is refused or the format is unknown. Without
  /// a format, the first that is offered is taken. The clipboard stays as it is.
  static ObjectList Paste(const ObjectList& targets, std::string_view format = {});
  /// The same without targets, so that the copies belong nowhere yet.
  static ObjectList PasteInto(ObjectRef container, std::string_view format = {});

  /// Moves the selection onto the targets, past the clipboard. The originals go only when every
  /// copy has been taken in.
  static ObjectList Drag(const ObjectList& selection, const ObjectList& targets,
                         std::string_view format = {});
};

}  // namespace zenthra
