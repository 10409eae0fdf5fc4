// An organisational process only groups: it has a label and children, but no times, attributes,
// flows, items or resources.

#include "activities/ActivityAttributes.h"
#include "activities/PrivateChildren.h"
#include "foundation/ActivityTree.h"
#include "foundation/Notify.h"
#include "foundation/interfaces/ZEMIPcsAbstractActivity.h"
#include "foundation/interfaces/ZEMIQPFProcessFactory.h"
#include "platform/documents/ZEMIContainer.h"
#include "platform/features/ZEMSpecObjectExt.h"
#include "platform/process_interfaces/ZEMIPcsChildMgt.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Walk.h"

namespace zenthra {

class ZEMQPFOrgProcess : public ZEMSpecObjectExt {
  ZEM_COMPONENT(ZEMQPFOrgProcess);

 public:
  using ZEMSpecObjectExt::GetFather;

  ZEMUnicodeString GetType() override {
    ZEMUnicodeString name;
    GetActivityTypeName(name);
    return name;
  }

  ZEMIPcsChildMgt* GetFather(Via<ZEMIPcsAbstractActivity>) {
    return ZEMIPcsChildMgt_var(Feature().Father()).Detach();
  }
  ZEMIQPFActivity_var GetFatherActivity() { return ZEMIPcsChildMgt_var(Feature().Father()); }
  HRESULT GetProcess(ZEMBaseUnknown** oRoot) {
    return HandOutAs<ZEMISpecObject>(&RootOf(Feature()), oRoot);
  }
  HRESULT GetActivityRoot(ZEMBaseUnknown** oRoot) { return GetProcess(oRoot); }
  ZEMIQPFActivityRoot_var GetActivityRoot() { return &RootOf(Feature()); }

  ZEMUnicodeString GetLabel() {
    const bool isOwn = Feature().HasLocalValue(Keys::GetKeyOrgProcessLabel);
    const ZEMUnicodeString label = isOwn ? Feature().GetString(Keys::GetKeyOrgProcessLabel) : "";
    return label.empty() ? Feature().GetDisplayName() : label;
  }

  /// Unlike an activity, it notifies even when the label stays the same.
  void SetLabel(const ZEMUnicodeString& label) {
    if (label != GetLabel()) SetOrUnset(Feature(), Keys::GetKeyOrgProcessLabel, label);
    Notify(QPFLabelModified, this);
  }

  ZEMUnicodeString GetDescription() { return ReadDescription(Feature()); }
  void SetDescription(const ZEMUnicodeString& text) { WriteDescription(Feature(), text); }
  ZEMUnicodeString GetRepresentation() { return ReadRepresentation(Feature()); }
  void SetRepresentation(const ZEMUnicodeString& icon) { WriteRepresentation(Feature(), icon); }
  HRESULT GetActivityType(ZEMIQPFActivityType** oType) {
    return ReadActivityType(Feature(), oType);
  }
  HRESULT GetActivityTypeName(ZEMUnicodeString& oName) {
    return ReadActivityTypeName(Feature(), oName);
  }
};

ZEM_IMPLEMENT(ZEMQPFOrgProcess, Extension, ZEMBaseUnknown, "OrgProcess");
ZEM_TIE(ZEMIPcsAbstractActivity, ZEMQPFOrgProcess);
ZEM_TIE(ZEMIQPFAbstractActivity, ZEMQPFOrgProcess);

/// Lets callers treat it like any activity. Times and attributes are accepted and not kept.
class ZEMQPFOrgProcessActivity : public ZEMQPFOrgProcess {
  ZEM_COMPONENT(ZEMQPFOrgProcessActivity);

 public:
  void SetSpecifiedCycleTime(double) {}
  double GetSpecifiedCycleTime() { return 0; }
  void SetSpecifiedBeginning(double) {}
  double GetSpecifiedBeginning() { return 0; }
  void SetCalculatedCycleTime(double) {}
  double GetCalculatedCycleTime() { return 0; }
  void SetCalculatedBeginTime(double) {}
  double GetCalculatedBeginTime() { return 0; }
  bool HasAttribute(const ZEMUnicodeString&) { return false; }
  void SetAttributeValue(const ZEMUnicodeString&, const CORBAAny&) {}
  CORBAAny GetAttributeValue(const ZEMUnicodeString&) { return {}; }
  TextList* GetAttrList() { return nullptr; }
  void AddAttribute(const ZEMUnicodeString&, TCKind, const ZEMUnicodeString&) {}
  void RemoveAttribute(const ZEMUnicodeString&) {}
  char16_t* GetOperatorLabel() { return nullptr; }
};

ZEM_IMPLEMENT(ZEMQPFOrgProcessActivity, CodeExtension, ZEMBaseUnknown, "OrgProcess");
ZEM_TIE(ZEMIQPFActivity, ZEMQPFOrgProcessActivity);

/// Its children are one plain list. It cannot be detailed.
class ZEMQPFOrgProcessChildMgt : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMQPFOrgProcessChildMgt);

 public:
  HRESULT InsertChild(const ZEMBaseUnknown_var&, ZEMBaseUnknown_var&) { return E_NOTIMPL; }

  /// Checks neither the type nor for duplicates, and notifies nobody. An activity that a physical
  /// father shows is refused: taken from its process unheard, it would leave that process's
  /// executions out of step. Moving it here is for the reparent service.
  HRESULT AddChild(ZEMIPcsAbstractActivity* child) {
    ZEMSpecObject& feature = FeatureOf(this);
    const auto* added = As<ZEMSpecObject>(child);
    return added && added->GetCfgFather().empty() && !IsOrLiesBelow(feature, *added) &&
                   feature.Append(kChildren, added)
               ? S_OK
               : E_FAIL;
  }

  ZEMIQPFAbstractActivity_var AddChild(const ZEMBaseUnknown_var& child) {
    return SUCCEEDED(AddChild(As<ZEMIPcsAbstractActivity>(child))) ? child : nullptr;
  }

  ZEMIQPFAbstractActivity_var CreateChild(const ZEMUnicodeString& type) {
    ZEMSpecObject& feature = FeatureOf(this);
    const AuthorizedChildren authorized(feature);
    auto* factory = As<ZEMIQPFProcessFactory>(feature.Container());
    if ((!authorized.AreAny() && !authorized.Contains(type)) || !factory || feature.IsBuiltIn())
      return nullptr;
    const ZEMIQPFActivity_var child = factory->CreateActivity(type);
    if (!child) return nullptr;
    // A physical child is a process of its own, and gets the connectors of one.
    if (auto* flows = As<ZEMIQPFFlowMgt>(child)) {
      flows->CreateControlInput();
      flows->CreateControlOutput();
    }
    feature.Append(kChildren, child);
    Notify(QPFActivityModified, this);
    Notify(QPFActivityInserted, child);
    return child;
  }

  HRESULT CreateChild(const char* type, ZEMIPcsAbstractActivity** oChild) {
    if (!oChild) return E_INVALIDARG;
    return QueryIntoOrFail(CreateChild(ZEMUnicodeString(type)), oChild);
  }

  /// The children stay in the container, each a process of its own now. The process that they
  /// leave is told, so that its executions follow what they mirror below them; and so is each
  /// child's own process, whose executions heard nothing of its edits while it was held here.
  void RemoveAllChildren() {
    ZEMSpecObject& feature = FeatureOf(this);
    const ObjectList children = feature.GetListOfObjects(kChildren);
    feature.EmptyList(kChildren);
    for (const ZEMBaseUnknown_var& child : Reversed(children)) {
      DispatchOnRootOf(this, ZEMQPFActivityNotification(QPFActivityInserted, child));
    }
    for (const ZEMBaseUnknown_var& child : Reversed(children)) Notify(QPFActivityInserted, child);
  }

  int GetNumberOfChildren(const ZEMUnicodeString& type) {
    return type.empty() ? FeatureOf(this).GetListSize(kChildren) : Children(type).Size();
  }
  int GetNumberOfChildren(ZEMBaseUnknown*, const char* type) { return GetNumberOfChildren(type); }

  ObjectList* GetChildren(const ZEMUnicodeString& type) { return ShownChildren(*this, type); }
  ObjectList* GetChildrenWithPrivate(const ZEMUnicodeString& type) {
    return PrivateOrStoredChildren(*this, type);
  }
  ObjectList* GetStoredChildren(const ZEMUnicodeString& type) { return HandOut(Children(type)); }

  HRESULT GetChildren(ZEMBaseUnknown*, ObjectList& oChildren, const char* type) {
    oChildren = Children(type);
    return S_OK;
  }

  void CreateDetailDocument(const ZEMUnicodeString&) {}
  ZEMIContainer_var GetDetailContainer() { return nullptr; }
  void SetDetail(const ZEMBaseUnknown_var&) {}
  HRESULT GetDetail(ZEMISpecObject**) { return E_NOTIMPL; }

 private:
  static constexpr Attribute::Getter kChildren = Keys::GetKeyOrgProcessChildren;

  ObjectList Children(const ZEMUnicodeString& type) const {
    ObjectList children = FeatureOf(this).GetListOfObjects(kChildren);
    children.RemoveIf([&](const ZEMBaseUnknown_var& child) {
      return !Answers<ZEMIQPFActivity>(child) || !(type.empty() || IsKindOf(child, type));
    });
    return children;
  }
};

ZEM_IMPLEMENT(ZEMQPFOrgProcessChildMgt, CodeExtension, ZEMBaseUnknown, "OrgProcess");
ZEM_TIE(ZEMIPcsChildMgt, ZEMQPFOrgProcessChildMgt);
ZEM_TIE(ZEMIQPFChildManagement, ZEMQPFOrgProcessChildMgt);

}  // namespace zenthra
