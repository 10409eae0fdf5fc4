// An activity type is no object of its own: it is an activity at the top of a library, seen through
// what it prescribes for its instances.

#include "activities/ActivityAttributes.h"
#include "activities/ActivityPredicates.h"
#include "flows/ZEMQPFPrivateLinkServices.h"
#include "foundation/ActivityTree.h"
#include "foundation/Notify.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/ZEMQPFStrings.h"
#include "foundation/interfaces/ZEMIQPFLibraryContainer.h"
#include "platform/catalogs/BuiltInCatalogs.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

/// Those who follow changes of types listen to the start-up that all of them come from.
void NotifyTypeChange(ObjectRef container) {
  DispatchOnRootOf(FindBuiltInStartUp(kProcessCatalog, ZEMQPFStrings::PhysicalActivity),
                   ZEMQPFActivityNotification(QPFActivityTypeModified, container));
}

HRESULT AddName(ZEMSpecObject& type, Attribute list, const ZEMUnicodeString& name) {
  TextList names = type.GetStrings(list);
  if (name.empty() || names.Contains(name)) return E_FAIL;
  names.Append(name);
  type.SetStrings(list, std::move(names));
  return S_OK;
}

/// Only the last occurrence goes.
HRESULT RemoveName(ZEMSpecObject& type, Attribute list, const ZEMUnicodeString& name) {
  TextList names = type.GetStrings(list);
  int position = names.Size();
  while (position >= 1 && names[position] != name) --position;
  if (position == 0) return E_FAIL;
  names.RemovePosition(position);
  type.SetStrings(list, std::move(names));
  return S_OK;
}

}  // namespace

int IsAnActivityType(ZEMBaseUnknown* object) {
  const auto* feature = As<ZEMSpecObject>(object);
  return feature && MayBeAType(*feature) && Answers<ZEMIQPFActivity>(object);
}

class ZEMQPFActivityTypeExt : public ZEMIQPFActivityType {
  ZEM_COMPONENT(ZEMQPFActivityTypeExt);

 public:
  ZEMUnicodeString GetType() override {
    const ZEMUnicodeString name = Feature().GetName();
    const std::string_view text = name;
    return text.ends_with("SU") ? ZEMUnicodeString(text.substr(0, text.size() - 2)) : name;
  }

  ZEMIQPFActivityType_var GetSuperType() override { return Feature().Reference(); }

  HRESULT GetSuperActivityType(ZEMIQPFActivityType** oType) override {
    const HRESULT result = QueryInto(Feature().Reference(), oType);
    return oType && !Feature().Reference() ? E_FAIL : result;
  }

  ZEMIQPFActivityType_var CreateSubType(const ZEMUnicodeString& name,
                                        const ZEMIContainer_var& container) override {
    if (IsExpired() || (container && !Answers<ZEMIQPFLibraryContainer>(container))) return nullptr;
    const ZEMIContainer_var target = container ? container : Feature().Container();
    const ZEMIQPFActivityType_var subType = name.empty() ? nullptr : Derive(name, *target);
    if (target != Feature().Container())
      target->OpenCatalog(Feature().GetDocument()->StorageName());
    return subType;
  }

  ObjectList* GetSubType(const ZEMIQPFAbstractActivity_var& activity, int depth) override {
    auto* container = As<ZEMIQPFContainer>(ContainerOf(activity));
    if (!container) return HandOut(ObjectList());
    IdentityMap<ObjectList> derived;
    const ObjectList all = Take(container->GetActivityTypes(ZEMIQPFContainer::AllLibraries));
    for (const auto& type : Answering<ZEMIQPFActivityType>(all))
      derived[type->GetSuperType()].Append(type);

    ObjectList subTypes;
    std::vector<std::pair<ZEMBaseUnknown_var, int>> pending{{this, 0}};
    while (!pending.empty()) {
      const auto [type, level] = Pop(pending);
      if (level > 0) subTypes.Append(type);
      if (level >= std::max(depth, 1)) continue;
      for (const auto& subType : Reversed(derived[type])) pending.emplace_back(subType, level + 1);
    }
    return HandOut(std::move(subTypes));
  }

  bool IsSubTypeOf(const ZEMUnicodeString& name) override { return Activity()->IsSubTypeOf(name); }
  void AddAttribute(const ZEMUnicodeString& name, TCKind kind) override {
    Activity()->AddAttribute(name, kind, {});
  }
  void RemoveAttribute(const ZEMUnicodeString& name) override { Activity()->RemoveAttribute(name); }
  TextList* GetAttrList() override { return Activity()->GetAttrList(); }
  ZEMUnicodeString GetIcon() override { return Activity()->GetRepresentation(); }

  TextList* GetAuthorizedItemList() override { return HandOut(Feature().GetStrings(kItems)); }
  void SetAuthorizedItem(const ZEMUnicodeString& name) override {
    AddName(Feature(), kItems, name);
  }
  void RemoveAuthorizedItem(const ZEMUnicodeString& name) override {
    RemoveName(Feature(), kItems, name);
  }

  TextList* GetAuthorizedChildrenList() override {
    return HandOut(Feature().GetStrings(kChildren));
  }
  /// The same in place; null when the type lists none.
  const TextList* FindAuthorizedChildren() const { return Feature().FindStrings(kChildren); }
  HRESULT SetAuthorizedChild(const ZEMUnicodeString& name) override {
    return AddName(Feature(), kChildren, name);
  }
  HRESULT RemoveAuthorizedChild(const ZEMUnicodeString& name) override {
    return RemoveName(Feature(), kChildren, name);
  }

  void SetInstanciable(bool instanciable) override {
    Feature().SetBoolean(Keys::GetKeyPhysicalActivityInstanciable, instanciable);
    NotifyTypeChange(Feature().Container());
  }
  bool IsInstanciable() override {
    return Feature().GetBoolean(Keys::GetKeyPhysicalActivityInstanciable);
  }

  char16_t* GetOperatorLabel() override { return NewOperatorLabel(Feature()); }
  void SetOperatorLabel(const char16_t* label) override {
    Feature().SetString(Keys::GetKeyPhysicalActivityActivityOperator, ZEMUnicodeString(label));
  }

 protected:
  ZEMSpecObject& Feature() const { return FeatureOf(this); }

 private:
  static constexpr Attribute::Getter kItems = Keys::GetKeyActivityAuthorizedItems;
  static constexpr Attribute::Getter kChildren = Keys::GetKeyPhysicalActivityAuthorizedChild;

  ZEMIQPFActivity_var Activity() const { return this; }

  ZEMIQPFActivityType_var Derive(const ZEMUnicodeString& name, ZEMIContainer& target) {
    const ZEMDocument* document = target.GetDocument();
    auto* library = As<ZEMIQPFContainer>(&target);
    if (!document || document->HasCatalogName() || !library || library->GetActivityType(name)) {
      return nullptr;
    }
    const ZEMIQPFActivityType_var subType =
        Feature().Instanciate(name, &target, Instantiation::SubType);
    if (!subType) return nullptr;
    if (document->GetDocEnvironment() != "KQDDocEnv") {
      FeatureOf(subType).SetSpecObject(Keys::GetKeyPhysicalActivityActivityType, subType);
    }
    subType->SetInstanciable(true);
    ZEMQPFPrivateLinkServices::AggregateSonsOfChildMgt(subType, subType);
    NotifyTypeChange(&target);
    return subType;
  }
};

AuthorizedChildren::AuthorizedChildren(const ZEMSpecObject& activity) {
  ReadActivityType(activity, Out(_type));
  if (!_type) return;
  if (_type->GetMetaObject() == ZEMQPFActivityTypeExt::MetaObject()) {
    static const TextList none;
    const TextList* listed =
        static_cast<ZEMQPFActivityTypeExt*>(_type.get())->FindAuthorizedChildren();
    _listed = listed ? listed : &none;
  } else {
    _given.reset(_type->GetAuthorizedChildrenList());
    _listed = _given.get();
  }
}

ZEM_IMPLEMENT(ZEMQPFActivityTypeExt, DirectExtension, ZEMIQPFActivityType, "PhysicalActivity");
ZEM_BOA(ZEMIQPFActivityType, ZEMQPFActivityTypeExt);
ZEM_CONDITION("PhysicalActivity", ZEMIQPFActivityType, IsAnActivityType);

/// The rest is inherited, as an organisational process has attributes of the same names.
class ZEMQPFOrgProcessActivityTypeExt : public ZEMQPFActivityTypeExt {
  ZEM_COMPONENT(ZEMQPFOrgProcessActivityTypeExt);

 public:
  void SetInstanciable(bool instanciable) override {
    Feature().SetBoolean(Keys::GetKeyOrgProcessInstanciable, instanciable);
  }
  HRESULT RemoveAuthorizedChild(const ZEMUnicodeString& name) override {
    return name.empty() ? E_FAIL : ZEMQPFActivityTypeExt::RemoveAuthorizedChild(name);
  }
  char16_t* GetOperatorLabel() override { return nullptr; }
  void SetOperatorLabel(const char16_t*) override {}
};

ZEM_IMPLEMENT(ZEMQPFOrgProcessActivityTypeExt, Extension, ZEMBaseUnknown, "OrgProcess");
ZEM_TIE(ZEMIQPFActivityType, ZEMQPFOrgProcessActivityTypeExt);
ZEM_CONDITION("OrgProcess", ZEMIQPFActivityType, IsAnActivityType);

}  // namespace zenthra
