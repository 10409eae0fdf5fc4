#include "scripting/RelatedActivities.h"

#include "foundation/ZEMQPFStrings.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"
#include "platform/process_interfaces/ZEMIQPFPrecedenceMgt.h"
#include "platform/process_interfaces/ZEMIQPFProcessConstraintsMgt.h"
#include "scripting/Names.h"
#include "scripting/ZEMIAActivitiesImpl.h"

namespace zenthra {

/// Reads its list anew at each call.
class RelatedActivities : public ZEMIAActivitiesImpl {
 public:
  HRESULT GetItem(const BSTR& name, ZEMBaseDispatch*& oItem) override {
    return NamedItemOf<ZEMIAActivity>(Elements(), name, ActivityLabel, oItem);
  }

  /// An empty list gives no enumerator.
  HRESULT get__NewEnum(IUnknown*& oEnumerator) override {
    const ObjectList activities = Elements();
    return activities.empty() ? S_OK : EnumeratorOf<ZEMIAActivity>(activities, oEnumerator);
  }

  HRESULT get_Count(int& oCount) override { return CountOf(Elements(), oCount); }

  HRESULT Item(const VARIANT& index, ZEMIAActivity*& oActivity) override {
    return ItemOf(Elements(), index, ActivityLabel, oActivity);
  }

 protected:
  virtual ObjectList Elements() = 0;
};

// Along flows.

class FlowNeighbours : public RelatedActivities {
 public:
  /// The index counts the children of the father, not this collection's elements. Scripts rely on
  /// that, and on a sibling without such flows being no failure.
  HRESULT Remove(const VARIANT& index) override {
    const ZEMIAChildrenActivities_var siblings =
        ZEMIQPFAbstractActivity_var(this)->GetFatherActivity();
    ZEMIAActivity_var sibling;
    if (siblings) siblings->Item(index, Out(sibling));
    const ZEMIQPFFlowMgt_var other = sibling;
    if (!other) return E_FAIL;
    RemoveFlowsWith(other);
    return S_OK;
  }

 protected:
  ZEMIQPFFlowMgt_var Flows() const { return this; }

 private:
  virtual void RemoveFlowsWith(const ZEMIQPFFlowMgt_var& other) = 0;
};

/// Keeps its list from one call to the next while the structure of the model stays, which is
/// sound because the list follows from the references between features alone. So a loop by
/// position is linear.
template <class Neighbours>
class Kept : public Neighbours {
 public:
  HRESULT GetItem(const BSTR& name, ZEMBaseDispatch*& oItem) override {
    return NamedItemOf<ZEMIAActivity>(KeptElements(), name, ActivityLabel, oItem);
  }
  HRESULT get_Count(int& oCount) override { return CountOf(KeptElements(), oCount); }
  HRESULT Item(const VARIANT& index, ZEMIAActivity*& oActivity) override {
    return ItemOf(KeptElements(), index, ActivityLabel, oActivity);
  }

 private:
  const CachedFeatures::Features& KeptElements() {
    return _kept.Get([this] { return this->Elements(); });
  }

  CachedFeatures _kept;
};

class ZEMIANextCFActivitiesImpl : public Kept<FlowNeighbours> {
  ZEM_COMPONENT(ZEMIANextCFActivitiesImpl);

 private:
  ObjectList Elements() override { return Flows()->GetNextActivities(ZEMQPFUnicodes::Activity); }
  void RemoveFlowsWith(const ZEMIQPFFlowMgt_var& next) override {
    Flows()->RemoveControlFlowsWith(next);
  }
};

ZEM_IMPLEMENT(ZEMIANextCFActivitiesImpl, Extension, ZEMBaseUnknown, "Activity");
ZEM_SCRIPT_TIE_WITHOUT_EXITS(ZEMIANextCFActivities, ZEMIANextCFActivitiesImpl);

class ZEMIAPreviousCFActivitiesImpl : public Kept<FlowNeighbours> {
  ZEM_COMPONENT(ZEMIAPreviousCFActivitiesImpl);

 public:
  HRESULT get__NewEnum(IUnknown*& oEnumerator) override {
    return EnumeratorOf<ZEMIAActivity>(Elements(), oEnumerator);
  }

 private:
  ObjectList Elements() override {
    return Flows()->GetPreviousActivities(ZEMQPFUnicodes::Activity);
  }
  void RemoveFlowsWith(const ZEMIQPFFlowMgt_var& previous) override {
    previous->RemoveControlFlowsWith(Flows());
  }
};

ZEM_IMPLEMENT(ZEMIAPreviousCFActivitiesImpl, Extension, ZEMBaseUnknown, "Activity");
ZEM_SCRIPT_TIE_WITHOUT_EXITS(ZEMIAPreviousCFActivities, ZEMIAPreviousCFActivitiesImpl);

class ProductFlowNeighbours : public FlowNeighbours {
 private:
  void RemoveFlowsWith(const ZEMIQPFFlowMgt_var& other) override {
    Flows()->RemoveProductFlowsWith(other);
  }
};

class ZEMIANextPRFActivitiesImpl : public Kept<ProductFlowNeighbours> {
  ZEM_COMPONENT(ZEMIANextPRFActivitiesImpl);

 private:
  ObjectList Elements() override { return Flows()->GetNextProductActivities({}); }
};

ZEM_IMPLEMENT(ZEMIANextPRFActivitiesImpl, Extension, ZEMBaseUnknown, "Activity");
ZEM_SCRIPT_TIE_WITHOUT_EXITS(ZEMIANextPRFActivities, ZEMIANextPRFActivitiesImpl);

class ZEMIAPreviousPRFActivitiesImpl : public ProductFlowNeighbours {
  ZEM_COMPONENT(ZEMIAPreviousPRFActivitiesImpl);

 private:
  ObjectList Elements() override { return Flows()->GetPreviousProductActivities({}); }
};

ZEM_IMPLEMENT(ZEMIAPreviousPRFActivitiesImpl, Extension, ZEMIAActivitiesImpl, "Activity");
ZEM_SCRIPT_TIE_WITHOUT_EXITS(ZEMIAPreviousPRFActivities, ZEMIAPreviousPRFActivitiesImpl);

// By precedence.

/// On an activity that knows no precedence it counts 0, and everything else fails.
class PrecedenceCollection : public RelatedActivities {
 public:
  HRESULT get__NewEnum(IUnknown*& oEnumerator) override {
    if (!Precedence()) return E_FAIL;
    return EnumeratorOf<ZEMIAActivity, ZEMIQPFActivity>(Elements(), oEnumerator);
  }

  HRESULT Item(const VARIANT& index, ZEMIAActivity*& oActivity) override {
    return Precedence() ? RelatedActivities::Item(index, oActivity) : E_FAIL;
  }

 protected:
  ZEMIQPFPrecedenceMgt* Precedence() const { return As<ZEMIQPFPrecedenceMgt>(this); }

  ObjectList Present() const {
    return Take(Precedence() ? Precedence()->GetPrecedenceActivities() : nullptr);
  }
  ObjectList Possible() const {
    return Take(Precedence() ? Precedence()->GetPossiblePrecedenceActivities() : nullptr);
  }
};

class ZEMIAPrecedenceActivitiesImpl : public PrecedenceCollection {
  ZEM_COMPONENT(ZEMIAPrecedenceActivitiesImpl);

 public:
  HRESULT Add(ZEMIAActivity* activity) override {
    if (!activity) return E_FAIL;
    if (Present().Contains(activity)) return S_OK;
    if (!Possible().Contains(activity)) return E_FAIL;
    return Precedence()->AddPrecedenceConstraint(As<ZEMIQPFAbstractActivity>(activity));
  }

  HRESULT Remove(const VARIANT& index) override {
    const ZEMIQPFAbstractActivity_var found = FindByIndex(Present(), index, ActivityLabel);
    return found ? Precedence()->RemovePrecedenceConstraint(found.get()) : E_FAIL;
  }

 private:
  ObjectList Elements() override { return Present(); }
};

ZEM_IMPLEMENT(ZEMIAPrecedenceActivitiesImpl, Extension, ZEMBaseUnknown, "Activity");
ZEM_SCRIPT_TIE(ZEMIAPrecedenceActivities, ZEMIAPrecedenceActivitiesImpl);

class ZEMIAPossiblePrecedenceActivitiesImpl : public PrecedenceCollection {
  ZEM_COMPONENT(ZEMIAPossiblePrecedenceActivitiesImpl);

 private:
  ObjectList Elements() override { return Possible(); }
};

ZEM_IMPLEMENT(ZEMIAPossiblePrecedenceActivitiesImpl, Extension, ZEMBaseUnknown, "Activity");
ZEM_SCRIPT_TIE(ZEMIAPossiblePrecedenceActivities, ZEMIAPossiblePrecedenceActivitiesImpl);

// By constraint.

class ZEMIAConstraintActivitiesImpl : public RelatedActivities {
  ZEM_COMPONENT(ZEMIAConstraintActivitiesImpl);

 public:
  ZEMIAConstraintActivitiesImpl(ObjectRef activity, ZEMQPFProcessConstraintType kind)
      : _constraints(activity.get()), _kind(kind) {}

  HRESULT get_Parent(ZEMBaseDispatch*& oParent) override {
    return HandOutElement<ZEMIAActivity>(_constraints, oParent);
  }

  /// Unlike the other collections, it takes no name.
  HRESULT Item(const VARIANT& index, ZEMIAActivity*& oActivity) override {
    return index.AsInteger() ? RelatedActivities::Item(index, oActivity) : E_INVALIDARG;
  }

 private:
  ObjectList Elements() override {
    ObjectList activities;
    ObjectList* filled = &activities;
    if (IsAlive(_constraints)) _constraints->GetConstraints(&_kind, &filled, nullptr);
    return activities;
  }

  ZEMIQPFProcessConstraintsMgt_var _constraints;
  int _kind;
};

ZEM_IMPLEMENT(ZEMIAConstraintActivitiesImpl, Component, ZEMBaseUnknown);
ZEM_SCRIPT_TIE(ZEMIAConstraintActivities, ZEMIAConstraintActivitiesImpl);

ZEMIAConstraintActivities_var NewConstraintActivities(ObjectRef activity,
                                                      ZEMQPFProcessConstraintType kind) {
  return Make<ZEMIAConstraintActivitiesImpl>(activity, kind);
}

}  // namespace zenthra
