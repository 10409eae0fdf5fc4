// Relations: features that compute a parameter from others, or check them.

#pragma once

#include "platform/knowledge/ZEMIKvoParm.h"

namespace zenthra {

struct ZEMIKvoArg {
  enum Mode { In = 1, Out = 2 };
};

/// Changing the parameters evaluates nothing. Lists are copies, in the order of addition.
class ZEMIKvoRelation : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIKvoRelation, ZEMBaseUnknown);

 public:
  virtual ZEMUnicodeString Name() = 0;
  virtual void Rename(const ZEMUnicodeString& name) = 0;
  virtual ZEMUnicodeString Comment() = 0;
  virtual void SetComment(const ZEMUnicodeString& comment) = 0;
  /// The kind of relation that its maker named; empty when none was named.
  virtual ZEMUnicodeString Family() = 0;
  virtual int UserAccess() = 0;
  virtual void SetUserAccess(int access) = 0;

  /// Inputs and outputs alike.
  virtual void ClearParameters() = 0;
  virtual void Add(const ZEMIKvoParm_var& parameter, ZEMIKvoArg::Mode mode) = 0;
  /// Keeps the first output alone and takes these as the inputs. What it leaves is what
  /// ClearParameters, then Add of that output and of each input would leave, down to the stamp and
  /// to the order in which the relation's edges arrive at the parameters' features.
  virtual void ReplaceInputs(const ObjectList& inputs) = 0;
  /// Every occurrence.
  virtual void Suppress(const ZEMIKvoParm_var& parameter) = 0;
  virtual void Replace(const ZEMIKvoParm_var& former, const ZEMIKvoParm_var& replacement) = 0;
  /// The inputs, then the outputs.
  virtual ObjectList Parameters() = 0;
  virtual ObjectList OutParameters() = 0;
  virtual ObjectList InParameters() = 0;
  virtual int CountInParameters() = 0;

  /// Whether the output was written, or a check holds. Works on an inactive relation too.
  virtual bool Evaluate() = 0;
  virtual bool IsUpdated() = 0;
  virtual void SetNotUpdated() = 0;
  /// An active relation follows its inputs. Activating evaluates, even one that is active already.
  virtual void Activate() = 0;
  virtual void Desactivate() = 0;
  virtual bool IsActivated() = 0;
};

ZEM_FORWARDER(ZEMIKvoRelation, (Name, 0), (Rename, 1), (Comment, 0), (SetComment, 1), (Family, 0),
              (UserAccess, 0), (SetUserAccess, 1), (ClearParameters, 0), (Add, 2),
              (ReplaceInputs, 1), (Suppress, 1), (Replace, 2), (Parameters, 0), (OutParameters, 0),
              (InParameters, 0), (CountInParameters, 0), (Evaluate, 0), (IsUpdated, 0),
              (SetNotUpdated, 0), (Activate, 0), (Desactivate, 0), (IsActivated, 0));

ZEM_DECLARE_HANDLE(ZEMIKvoRelationExp);

/// A relation that is written as an expression.
class ZEMIKvoRelationExp : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIKvoRelationExp, ZEMBaseUnknown);

 public:
  virtual ZEMUnicodeString Body() = 0;
  /// Replaces the inputs and the body, keeping the output. False, and no change, when refused.
  virtual bool Modify(const ObjectList& inputs, const ZEMUnicodeString& body) = 0;
};

ZEM_FORWARDER(ZEMIKvoRelationExp, (Body, 0), (Modify, 2));

ZEM_DECLARE_HANDLE(ZEMIKvoNaming);

class ZEMIKvoNaming : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIKvoNaming, ZEMBaseUnknown);

 public:
  virtual ZEMUnicodeString Name() = 0;
  virtual int UserAccess() = 0;
  virtual void SetUserAccess(int access) = 0;
};

ZEM_FORWARDER(ZEMIKvoNaming, (Name, 0), (UserAccess, 0), (SetUserAccess, 1));

ZEM_DECLARE_HANDLE(ZEMIParmRestore);

class ZEMIParmRestore : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIParmRestore, ZEMBaseUnknown);

 public:
  /// Connects a loaded relation to its parameters in other documents. It evaluates nothing, and may
  /// be repeated.
  virtual void Restore() = 0;
};

ZEM_FORWARDER(ZEMIParmRestore, (Restore, 0));

ZEM_DECLARE_HANDLE(ZEMIParmValuator);

/// A relation as the parameter that it writes sees it.
class ZEMIParmValuator : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIParmValuator, ZEMBaseUnknown);

 public:
  virtual ZEMUnicodeString Show() = 0;
  virtual bool AllowLinkRemoval() = 0;
  /// The relation writes nothing any more.
  virtual void RemoveLink() = 0;
};

ZEM_FORWARDER(ZEMIParmValuator, (Show, 0), (AllowLinkRemoval, 0), (RemoveLink, 0));

class ZEMIXwiActivable : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIXwiActivable, ZEMBaseUnknown);

 public:
  virtual void SetActivationStatus(bool active) = 0;
  virtual bool IsActivated() = 0;
};

ZEM_FORWARDER(ZEMIXwiActivable, (SetActivationStatus, 1), (IsActivated, 0));

/// While an undo puts values back, a relation must not answer them.
class ZEMIKvoManageUndo : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIKvoManageUndo, ZEMBaseUnknown);

 public:
  virtual void SuppressEvents() = 0;
  virtual void RestoreEvents() = 0;
};

ZEM_FORWARDER(ZEMIKvoManageUndo, (SuppressEvents, 0), (RestoreEvents, 0));

}  // namespace zenthra
