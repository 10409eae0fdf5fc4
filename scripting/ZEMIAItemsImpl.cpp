// The items of an activity for scripts, and the face under which they get each.

#include "foundation/Behaviors.h"
#include "foundation/Reassignment.h"
#include "foundation/ZEMQPFErrors.h"
#include "foundation/ZEMQPFStrings.h"
#include "platform/process_interfaces/ZEMIAActivity.h"
#include "platform/process_interfaces/ZEMIAItem.h"
#include "platform/process_interfaces/ZEMIAItems.h"
#include "platform/process_interfaces/ZEMIQPFItemMgt.h"
#include "platform/runtime/ZEMMsgCatalog.h"
#include "platform/scripting/ZEMScriptUtilities.h"
#include "scripting/Collections.h"
#include "scripting/Names.h"

namespace zenthra {
namespace {

/// Hosts match on this key, spelt as it is.
constexpr const char* kAssemblyOperationRefusal = "Error_AssemblyOperartion";
constexpr const char* kReadOnlyTypeRefusal = "Error_ProcessImplementRelation";
constexpr const char* kBehaviorRefusal = "Error_HOVBehavior";

HRESULT Refuse(const char* key) {
  ZEMScriptUtilities::SetAutomationErrorMessage(ZEMMsgCatalog::BuildMessage(kErrorCatalog, key));
  return E_FAIL;
}

bool IsReadOnly(ItemAssignmentType type) {
  return type == ItemAssignmentType::Partial || type == ItemAssignmentType::Complete;
}

}  // namespace

class ZEMIAItemImpl : public ZEMBaseObject {
  ZEM_COMPONENT(ZEMIAItemImpl);

 public:
  HRESULT get_Name(BSTR& oName) override {
    auto* item = As<ZEMIQPFItem>(this);
    return item ? HandOutText(item->GetLabel(), oName) : E_NOINTERFACE;
  }
};

ZEM_IMPLEMENT(ZEMIAItemImpl, Extension, ZEMBaseUnknown, "ASMPRODUCT", "PhysicalActivity",
              "ZEMSpecObject_Broken", "FeatExt", "MfgBase", "MfgResource", "MechanicalFeature",
              "YLBSegment", "HOVRbqPath", "HOVMfgAssy");
ZEM_SCRIPT_TIE(ZEMIAItem, ZEMIAItemImpl);

class ZEMIAItemsImpl : public ZEMBaseCollection {
  ZEM_COMPONENT(ZEMIAItemsImpl);

 public:
  HRESULT get_Parent(ZEMBaseDispatch*& oParent) override {
    return HandOutAs<ZEMIAActivity>(this, oParent);
  }

  HRESULT GetItem(const BSTR& name, ZEMBaseDispatch*& oItem) override {
    return NamedItemOf<ZEMIAItem>(Items(), name, ItemLabel, oItem);
  }

  HRESULT get_Name(BSTR& oName) { return HandOutText(ZEMIAItems::ClassName(), oName); }
  HRESULT get_Count(int& oCount) { return CountOf(Items(), oCount); }

  HRESULT get__NewEnum(IUnknown*& oEnumerator) {
    return EnumeratorOf<ZEMIAItem, ZEMIQPFItem>(Items(), oEnumerator);
  }

  HRESULT Item(const VARIANT& index, ZEMIAItem*& oItem) {
    return ItemOf(Items(), index, ItemLabel, oItem);
  }

  HRESULT Add(ZEMBaseDispatch* item, ZEMBaseDispatch*& oItem) {
    oItem = nullptr;
    if (IsKindOf(this, "AssemblyOperation")) return Refuse(kAssemblyOperationRefusal);
    return Assign(item, ZEMIQPFItemMgt::Plain, oItem);
  }

  HRESULT AddByAssignmentType(ZEMBaseDispatch* item, ItemAssignmentType type,
                              ZEMBaseDispatch*& oItem) {
    if (IsBehavior(this)) return Refuse(kBehaviorRefusal);
    if (IsReadOnly(type)) return Refuse(kReadOnlyTypeRefusal);
    oItem = nullptr;
    return Assign(item, GetItemAssignmentType(type), oItem);
  }

  HRESULT RemoveByAssignmentType(ZEMBaseDispatch* item, ItemAssignmentType type,
                                 ZEMBaseDispatch*& oItem) {
    oItem = nullptr;
    if (!item) return E_FAIL;
    if (IsReadOnly(type)) return Refuse(kReadOnlyTypeRefusal);
    auto* items = As<ZEMIQPFItemMgt>(this);
    if (!items || !Answers<ZEMIQPFItem>(item)) return E_FAIL;
    items->RemoveItem(item, GetItemAssignmentType(type));
    return HandBack(item, oItem);
  }

  HRESULT ItemByAssignmentType(const VARIANT& index, ItemAssignmentType type, ZEMIAItem*& oItem) {
    if (IsBehavior(this)) return Refuse(kBehaviorRefusal);
    return ItemOf(Items(GetItemAssignmentType(type)), index, ItemLabel, oItem);
  }

  HRESULT CountByAssignmentType(ItemAssignmentType type, int& oCount) {
    if (!IsBehavior(this)) return CountOf(Items(GetItemAssignmentType(type)), oCount);
    // The message is set although the call succeeds.
    Refuse(kBehaviorRefusal);
    oCount = 0;
    return S_OK;
  }

 private:
  ZEMQPFAssignmentType GetItemAssignmentType(ItemAssignmentType type) const {
    switch (IsBehavior(this) ? ItemAssignmentType::Plain : type) {
      case ItemAssignmentType::FirstUse:
        return ZEMIQPFItemMgt::FirstUse;
      case ItemAssignmentType::Subtraction:
        return ZEMIQPFItemMgt::Subtraction;
      case ItemAssignmentType::Partial:
        return ZEMIQPFItemMgt::Partial;
      case ItemAssignmentType::Complete:
        return ZEMIQPFItemMgt::Complete;
      case ItemAssignmentType::Viewpoint:
        return ZEMIQPFItemMgt::Viewpoint;
      case ItemAssignmentType::Visualization:
        return ZEMIQPFItemMgt::Visualization;
      default:
        return ZEMIQPFItemMgt::Plain;
    }
  }

  ObjectList Items(ZEMQPFAssignmentType mask) const {
    auto* items = As<ZEMIQPFItemMgt>(this);
    return Take(items ? items->GetItems(ZEMQPFUnicodes::Item, mask) : nullptr);
  }

  ObjectList Items() const {
    return Items(IsBehavior(this) ? ZEMIQPFItemMgt::Plain : ZEMIQPFItemMgt::Processed);
  }

  HRESULT Assign(ZEMBaseDispatch* given, ZEMQPFAssignmentType type, ZEMBaseDispatch*& oItem) {
    const ZEMIQPFItem_var item = given;
    auto* items = As<ZEMIQPFItemMgt>(this);
    if (!item || !items) return E_FAIL;
    // Only a plain assignment counts as a duplicate, whatever type is being added.
    if (items->HasItemAssigned(item.get(), ZEMIQPFItemMgt::Plain) == S_OK) return S_OK;
    return SUCCEEDED(AssignItem(item, this, type)) ? HandBack(given, oItem) : E_FAIL;
  }
};

ZEM_IMPLEMENT(ZEMIAItemsImpl, Extension, ZEMBaseUnknown, "Activity");
ZEM_SCRIPT_TIE(ZEMIAItems, ZEMIAItemsImpl);

}  // namespace zenthra
