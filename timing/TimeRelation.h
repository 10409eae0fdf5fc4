// What the relations that compute the times of a dynamic activity have in common.

#pragma once

#include "platform/knowledge/ZEMKvoRelation.h"
#include "platform/runtime/Binding.h"

namespace zenthra {

class TimeRelation : public ZEMKvoRelation {
 protected:
  /// Writes the output. False when the relation has none.
  static bool Conclude(ZEMSpecObject& relation, double time) {
    if (!ValuateOutput(relation, time)) return false;
    NoteUpdated(relation);
    return true;
  }

  /// The feature that holds an input which is a literal, as times were in older documents.
  static ZEMSpecObject* HolderOfLiteral(AttributeRef input) {
    return Answers<ZEMIKvoParm>(input.feature) ? input.feature->Father() : nullptr;
  }

  /// What is not a number never counts as later.
  static double Latest(double latest, double time) { return time > latest ? time : latest; }
};

}  // namespace zenthra

/// Registers a TimeRelation as the behaviour of a late type.
#define ZEM_IMPLEMENT_TIME_RELATION(Class, lateType)         \
  ZEM_IMPLEMENT(Class, Extension, ZEMBaseUnknown, lateType); \
  ZEM_TIE(ZEMIKvoManageUndo, Class);                         \
  ZEM_TIE(ZEMIKvoRelation, Class);                           \
  ZEM_TIE(ZEMIDescendants, Class);                           \
  ZEM_TIE(ZEMIXwiActivable, Class);                          \
  ZEM_TIE(ZEMIParmPublisher, Class);                         \
  ZEM_TIE(ZEMIParmRestore, Class);                           \
  ZEM_TIE(ZEMIParmValuator, Class);                          \
  ZEM_TIE(LifeCycleObject, Class)
