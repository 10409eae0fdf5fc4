// The base of the extensions that give a relation its behaviour. All state is in the feature.

#pragma once

#include "platform/knowledge/Propagation.h"
#include "platform/knowledge/ZEMIKvoRelation.h"
#include "platform/knowledge/ZEMIParmPublisher.h"

namespace zenthra {

class ZEM_EXPORT ZEMKvoRelation : public ZEMKvoInstanceAdapter {
  ZEM_COMPONENT(ZEMKvoRelation);

 public:
  ZEMUnicodeString Name() { return Feature().GetName(); }
  void Rename(const ZEMUnicodeString& name) { Feature().SetName(name); }
  ZEMUnicodeString Show() { return Name(); }
  ZEMUnicodeString Comment();
  void SetComment(const ZEMUnicodeString& comment);
  ZEMUnicodeString Family();
  int UserAccess();
  void SetUserAccess(int access);

  void ClearParameters();
  void Add(const ZEMIKvoParm_var& parameter, ZEMIKvoArg::Mode mode);
  void ReplaceInputs(const ObjectList& inputs);
  void Suppress(const ZEMIKvoParm_var& parameter) { Replace(parameter, nullptr); }
  void Replace(const ZEMIKvoParm_var& former, const ZEMIKvoParm_var& replacement);
  ObjectList Parameters();
  ObjectList OutParameters();
  ObjectList InParameters();
  int CountInParameters() { return Feature().GetListSize(Inputs()); }
  bool AllowLinkRemoval() { return UserAccess() == ReadWrite; }
  void RemoveLink();

  /// Only notes that the relation is up to date: an override computes first.
  virtual bool Evaluate();
  bool IsUpdated() { return Feature().IsUpToDate(); }
  void SetNotUpdated() { Feature().SetUpToDate(false); }
  void Activate();
  void Desactivate();
  bool IsActivated();
  void SetActivationStatus(bool active) { active ? Activate() : Desactivate(); }
  void SuppressEvents();
  void RestoreEvents();
  void Restore();
  void remove(int closing) { Feature().remove(closing); }

 protected:
  ZEMSpecObject& Feature() const { return FeatureOf(this); }

  /// Reads the inputs without making parameter objects for them.
  template <class Visit>
  void ForEachInput(Visit visit) const {
    ForEachInput(Feature(), visit);
  }

  /// Writes the first output. False when there is none, or the value does not fit it.
  bool ValuateOutput(const ZEMIKvoParm::Value& value) { return ValuateOutput(Feature(), value); }

  // The same for an evaluation that has found its feature already: finding it asks the object for
  // an interface, which an evaluation that runs by the hundred thousand should do once.

  template <class Visit>
  static void ForEachInput(const ZEMSpecObject& relation, Visit visit) {
    if (const auto known = Propagation::InputsOf(relation)) {
      for (const AttributeRef input : *known) visit(input);
      return;
    }
    relation.ForEachAttributeRef(Inputs(), visit);
  }
  static bool ValuateOutput(const ZEMSpecObject& relation, const ZEMIKvoParm::Value& value);
  /// What the base's evaluation does.
  static void NoteUpdated(ZEMSpecObject& relation) { relation.SetUpToDate(true); }

 private:
  static Attribute Inputs();

  bool _isSuppressed = false;
};

}  // namespace zenthra
