// Relations settle in waves.
//
// A changed value makes the active relations that read it due. A wave evaluates each due relation
// once, after all that it depends on, and so goes on only where values really change. On a cycle
// each relation still runs once: looping control flows are legal, and their times would grow for
// ever. Subscribers of parameters are told when the values have settled.

#pragma once

#include <functional>
#include <optional>
#include <span>

#include "platform/features/ZEMSpecObject.h"

namespace zenthra {

class ZEM_EXPORT Propagation {
 public:
  Propagation() = delete;

  /// Runs `changes` and then settles all that they have made due in one wave.
  static void Hold(const std::function<void()>& changes);

  /// Makes a relation due, and settles it unless propagation is held.
  static void Schedule(ZEMSpecObject& relation);

  /// Where the relation writes, and what it reads, while a wave evaluates it: its first output and
  /// its inputs, as the wave found them. None when the wave cannot tell, and the lists must be
  /// read.
  static std::optional<AttributeRef> OutputOf(const ZEMSpecObject& relation);
  static std::optional<std::span<const AttributeRef>> InputsOf(const ZEMSpecObject& relation);

 private:
  friend struct PropagationStart;

  static void OnValueChanged(AttributeRef changed);
  static void Settle();
  static void TellSubscribers();
};

}  // namespace zenthra
