// 3D states: named arrangements of movable objects, which may consist of further states.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

class ZEMDocument;
ZEM_DECLARE_HANDLE(HOVIState);

class HOVIState : public ZEMBaseUnknown {
  ZEM_INTERFACE(HOVIState, ZEMBaseUnknown);

 public:
  virtual HRESULT GetName(ZEMUnicodeString& oName) = 0;
  virtual HRESULT SetName(const ZEMUnicodeString& name) = 0;
  virtual HRESULT GetMovable(ZEMBaseUnknown_var& oMovable) = 0;
  virtual HRESULT SetMovable(const ZEMBaseUnknown_var& movable) = 0;

  /// A state need not support these: it then answers E_NOTIMPL.
  virtual HRESULT Reserved21() = 0;
  virtual HRESULT Reserved22() = 0;
  /// Called after SetMovable when a state has been moved to another product.
  virtual HRESULT Reserved23(const ZEMBaseUnknown_var& product) = 0;
  virtual HRESULT Reserved24() = 0;
};

ZEM_DECLARE_HANDLE(HOVIStateMgt);

/// The states of which a state consists. Those of a position are not saved.
class HOVIStateMgt : public ZEMBaseUnknown {
  ZEM_INTERFACE(HOVIStateMgt, ZEMBaseUnknown);

 public:
  /// A new list, or null when there are none.
  virtual ZEMListValZEMBaseUnknown_var* GetSubStates() = 0;
  virtual void SetSubStates(const ZEMListValZEMBaseUnknown_var& states) = 0;
};

ZEM_DECLARE_HANDLE(HOVIStateExecutionMgt);

class HOVIStateExecutionMgt : public ZEMBaseUnknown {
  ZEM_INTERFACE(HOVIStateExecutionMgt, ZEMBaseUnknown);

 public:
  /// Remember the matrices of those sub-states, or of all, that are positions.
  virtual HRESULT SaveCurrentPositions(const ZEMListValZEMBaseUnknown_var& subStates) = 0;
  virtual HRESULT SaveAllCurrentPositions() = 0;
  /// Give them the matrices that were remembered last.
  virtual HRESULT RestorePositions(const ZEMListValZEMBaseUnknown_var& subStates) = 0;
  virtual HRESULT RestoreAllPositions() = 0;

  /// Places the movable as the state says.
  virtual HRESULT Apply() = 0;
};

ZEM_FORWARDER(HOVIStateExecutionMgt, (SaveCurrentPositions, 1), (SaveAllCurrentPositions, 0),
              (RestorePositions, 1), (RestoreAllPositions, 0), (Apply, 0));

class ZEM_EXPORT HOVFactoryOnState {
 public:
  explicit HOVFactoryOnState(const ZEMDocument* document) : _document(document) {}

  /// Gives the states of the document that have a name and point at the product.
  HRESULT GetListOfAllNamedStates(ObjectRef product, ZEMListValZEMBaseUnknown_var& oStates) const;

 private:
  const ZEMDocument* _document;
};

}  // namespace zenthra
