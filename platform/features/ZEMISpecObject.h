// The operations of a feature that its late type may override, and its other standard interfaces.

#pragma once

#include "platform/features/ZEMISpecAttrKey.h"
#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIContainer);
ZEM_DECLARE_HANDLE(ZEMISpecObject);

enum class Instantiation {
  Instance,
  SubType,  ///< A new start-up, whose name becomes a late type.
};

class ZEMISpecObject : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMISpecObject, ZEMBaseUnknown);

 public:
  /// Once the feature's own destructor is done, the object answers no more as a feature.
  ~ZEMISpecObject() override { SetClassMark(0); }
  virtual ZEMUnicodeString GetName() = 0;
  virtual ZEMUnicodeString GetDisplayName() = 0;
  virtual void SetDisplayName(const ZEMUnicodeString& name) = 0;
  virtual ZEMUnicodeString GetType() = 0;
  virtual bool IsSubTypeOf(const ZEMUnicodeString& type) = 0;

  /// The feature that owns this one. A container is no father.
  virtual ZEMSpecObject_var GetFather() = 0;
  /// The top of the chain of fathers: the feature itself when it has none.
  virtual ZEMSpecObject_var GetRootFather() = 0;
  virtual ZEMIContainer_var GetFeatContainer() = 0;
  /// The feature that this one was instantiated from.
  virtual ZEMSpecObject_var GetReference() = 0;
  /// The start-up of a start-up is itself.
  virtual ZEMSpecObject_var GetStartUp() = 0;

  /// A new fatherless member of `container` that inherits from this feature and has an instance of
  /// each of its components. Without a name, one is generated. Empty when either side is gone.
  virtual ZEMSpecObject_var Instanciate(const ZEMUnicodeString& name,
                                        const ZEMIContainer_var& container,
                                        Instantiation kind = Instantiation::Instance) = 0;

  /// Detaches a component and then calls its LifeCycleObject::remove, which so finds no father. A
  /// feature that one of the components shows is only asked to remove itself. A component that its
  /// life cycle keeps, and that found no other owner, is back in its place.
  virtual void Remove(const ZEMBaseUnknown_var& component, int closing = 0) = 0;

  /// 0 for success.
  virtual int Update(ZEMBaseUnknown_var context = {}) = 0;
  virtual int Build() = 0;
  virtual bool IsUpToDate(ZEMBaseUnknown_var context = {}) = 0;
  virtual void SetUpToDate(bool upToDate) = 0;

  /// Instantiates those components of the reference that have no instance here yet.
  virtual void Synchronize() = 0;
  /// Synchronises the direct instances of this feature, and gives them.
  virtual ObjectList SynchronizeAllInstances() = 0;
};

ZEM_FORWARDER(ZEMISpecObject, (GetName, 0), (GetDisplayName, 0), (SetDisplayName, 1), (GetType, 0),
              (IsSubTypeOf, 1), (GetFather, 0), (GetRootFather, 0), (GetFeatContainer, 0),
              (GetReference, 0), (GetStartUp, 0), (Instanciate, 3), (Remove, 2), (Update, 1),
              (Build, 0), (IsUpToDate, 1), (SetUpToDate, 1), (Synchronize, 0),
              (SynchronizeAllInstances, 0));

ZEM_DECLARE_HANDLE(LifeCycleObject);

class LifeCycleObject : public ZEMBaseUnknown {
  ZEM_INTERFACE(LifeCycleObject, ZEMBaseUnknown);

 public:
  /// Deletes the object. With a non-zero argument nothing else is cleaned up and nobody is told.
  virtual void remove(int closing = 0) = 0;
};

ZEM_FORWARDER(LifeCycleObject, (remove, 1));

/// Removes an object through its life cycle, unless it has none or is gone already.
inline void RemoveObject(ObjectRef object) {
  if (!IsAlive(object)) return;
  if (const LifeCycleObject_var lifeCycle = object.get()) lifeCycle->remove(0);
}

ZEM_DECLARE_HANDLE(ZEMISpecUpdate);

class ZEMISpecUpdate : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMISpecUpdate, ZEMBaseUnknown);

 public:
  virtual int Update(ZEMBaseUnknown_var context = {}) = 0;
  virtual bool IsUpToDate(ZEMBaseUnknown_var context = {}) = 0;
  virtual void SetUpToDate(bool upToDate) = 0;
  virtual int GetUpdateStamp() = 0;
  virtual bool IsInactive() = 0;
};

ZEM_FORWARDER(ZEMISpecUpdate, (Update, 1), (IsUpToDate, 1), (SetUpToDate, 1), (GetUpdateStamp, 0),
              (IsInactive, 0));

/// Lets a late type react to the writes of its features' attributes.
class ZEMISpecCB : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMISpecCB, ZEMBaseUnknown);

 public:
  /// Called once the value is stored. It may write attributes itself.
  virtual void CBAttrVal(const ZEMISpecAttrKey& attribute) = 0;
};

ZEM_FORWARDER(ZEMISpecCB, (CBAttrVal, 1));

ZEM_DECLARE_HANDLE(ZEMISpecUpgrade);

/// Brings the features of an old container up to date.
class ZEMISpecUpgrade : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMISpecUpgrade, ZEMBaseUnknown);

 public:
  virtual HRESULT Upgrade(const ZEMISpecObject_var& feature) = 0;
  virtual bool CanUndoUpgrade() = 0;
};

ZEM_FORWARDER(ZEMISpecUpgrade, (Upgrade, 1), (CanUndoUpgrade, 0));

ZEM_DECLARE_HANDLE(ZEMIAlias);

/// The name under which an object is shown and searched. By default a feature's display name.
class ZEMIAlias : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIAlias, ZEMBaseUnknown);

 public:
  virtual void SetAlias(const ZEMUnicodeString& alias) = 0;
  virtual ZEMUnicodeString GetAlias() = 0;
};

ZEM_FORWARDER(ZEMIAlias, (SetAlias, 1), (GetAlias, 0));

}  // namespace zenthra
