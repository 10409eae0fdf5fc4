// Activities and process documents as roots for links to their parameters.

#include <cstdlib>
#include <limits>
#include <unordered_map>

#include "platform/documents/ZEMDocument.h"
#include "platform/knowledge/ZEMITechnoLinkableParameters.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFContainer.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Environment.h"
#include "platform/runtime/Fatal.h"
#include "timing/ZEMNamedParmVisitor.h"

namespace zenthra {
namespace {

bool AreParametersLinkable() {
  static constexpr const char* kSwitch = "KRZ_PMD_Linkable_Parameters";
  // Read at the first call and kept for the life of the process, so a later change of the variable
  // has no effect. The exact text YES counts as on, besides whatever IsSwitchOn accepts.
  static const bool isOn = IsSwitchOn(kSwitch) || ZEMGetEnvValue(kSwitch) == "YES";
  return isOn;
}

// Empty if the object has no document, the document no root container, or that container no
// process container.
ZEMIContainer_var FirstProcessContainer(ObjectRef inDocument) {
  const ZEMDocument* document = ZEMSpecGetObjectDocument(inDocument);
  const ZEMIContainer* root = document ? document->GetRootContainer() : nullptr;
  return root ? root->ListMembers(ZEMIQPFContainer::MetaObject()).FirstOrEmpty() : nullptr;
}

}  // namespace

// Names and finds the parameters below one activity. It remembers the last parameter found under
// each name, so that asking again can do without a walk.
class ZEMActivityTechnoLinkableParametersExt : public ZEMTechnoRootExt {
  ZEM_COMPONENT(ZEMActivityTechnoLinkableParametersExt);

 public:
  HRESULT GetProtocol(char16_t** oProtocol) {
    if (!AreParametersLinkable()) return E_NOTIMPL;
    ZEM_ASSERT(oProtocol, "oProtocol");
    *oProtocol = SysAllocString(u"Parameters");
    return S_OK;
  }

  HRESULT Reserved(void**) { return E_NOTIMPL; }

  /// Only a literal gets a name, although an attribute parameter can be found by one.
  HRESULT GetObjectName(ZEMBaseUnknown* object, char16_t** oName) override {
    if (!AreParametersLinkable()) return E_NOTIMPL;
    ZEM_ASSERT(oName, "oName");
    const auto* parameter = As<ZEMIKvoParm>(object);
    if (!parameter || !parameter->IsLiteral()) return E_FAIL;
    // The name is relative to this activity, so it has to be resolved from the same one. The
    // caller frees the string.
    parameter->RelativeName(this).ConvertToBSTR(oName);
    return S_OK;
  }

  /// Works by name even while the switch is off.
  HRESULT GetObjectFromName(const char16_t* name, const IID& id, void** oObject) override {
    if (!oObject) return E_INVALIDARG;
    *oObject = nullptr;
    const ZEMIKvoParm_var parameter = Find(ZEMUnicodeString(name));
    return parameter ? parameter->QueryInterface(id, oObject) : E_FAIL;
  }

  HRESULT ChangeComponentState(ComponentState state) override {
    _resolved.clear();
    return ZEMTechnoRootExt::ChangeComponentState(state);
  }

 private:
  // Without backquotes, a bar rules the name out, and leading digits are tried as an identifier
  // before anything else: 12abc gives member 12 if the switch is on and that is a parameter, and
  // is otherwise searched for as a name. Backquotes skip both steps.
  ZEMIKvoParm_var Find(const ZEMUnicodeString& name) {
    if (name.view().find('`') == std::string_view::npos) {
      if (name.view().find('|') != std::string_view::npos) return nullptr;
      if (ZEMIKvoParm_var parameter = FindByIdentifier(name)) return parameter;
    }
    ZEMNamedParmVisitor visitor(name, this);
    // A parameter may have been renamed since it was found.
    if (const auto known = _resolved.find(name); known != _resolved.end()) {
      visitor.Visit(known->second.Lock().get());
    }
    if (!visitor.Found()) Search(visitor);
    if (visitor.Found()) {
      // Held weakly, so that remembering a parameter does not keep it alive. A failed search drops
      // the entry instead.
      _resolved[name] = Weak<>(visitor.Found());
    } else {
      _resolved.erase(name);
    }
    return visitor.Found();
  }

  /// Whatever follows the digits is ignored.
  ZEMIKvoParm_var FindByIdentifier(const ZEMUnicodeString& name) const {
    // Text without leading digits gives 0, and a number too large for the type gives its greatest
    // value, so the range check that follows turns both away.
    const auto id = std::strtoull(name.CastToCharPtr(), nullptr, 10);
    if (id == 0 || id > std::numeric_limits<std::uint32_t>::max() || !AreParametersLinkable()) {
      return nullptr;
    }
    const ZEMIContainer_var container = FirstProcessContainer(this);
    return container ? container->FindMember(static_cast<std::uint32_t>(id)) : nullptr;
  }

  /// The first shared parameter set goes before all else.
  void Search(ZEMNamedParmVisitor& visitor) const {
    const ZEMIParmPublisher_var activity = this;
    ZEMListValZEMISpecObject_var sets;
    activity->GetDirectChildren(ZEMIKvoParameterSet::ClassName(), sets);
    for (const ZEMIParmPublisher_var& set : Answering<ZEMIParmPublisher>(sets)) {
      // Local sets are not shared ones and are passed over. The loop ends after the first other
      // set even if that holds no match, and the activity itself is searched next.
      if (Answers<ZEMIKvoLocalSet>(set)) continue;
      set->VisitChildren(&visitor, true);
      break;
    }
    if (!visitor.Found()) activity->VisitChildren(&visitor, true);
  }

  std::unordered_map<ZEMUnicodeString, Weak<>> _resolved;
};

ZEM_IMPLEMENT(ZEMActivityTechnoLinkableParametersExt, Extension, ZEMBaseUnknown, "Activity");
ZEM_TIE(ZEMITechnoLinkableParameters, ZEMActivityTechnoLinkableParametersExt);

/// Hands every call to the first activity of the document.
class ZEMKvoProcessTechnoLinkableParametersExt : public ZEMTechnoRootExt {
  ZEM_COMPONENT(ZEMKvoProcessTechnoLinkableParametersExt);

 public:
  // With no activity to ask, the answer is E_FAIL. That includes the switch being off, where an
  // activity asked directly would return E_NOTIMPL.
  HRESULT GetProtocol(char16_t** oProtocol) {
    const auto activity = FirstActivity();
    return activity ? activity->GetProtocol(oProtocol) : E_FAIL;
  }

  HRESULT Reserved(void** oReserved) {
    const auto activity = FirstActivity();
    return activity ? activity->Reserved(oReserved) : E_FAIL;
  }

  HRESULT GetObjectName(ZEMBaseUnknown* object, char16_t** oName) override {
    const auto activity = FirstActivity();
    return activity ? activity->GetObjectName(object, oName) : E_FAIL;
  }

  HRESULT GetObjectFromName(const char16_t* name, const IID& id, void** oObject) override {
    const auto activity = FirstActivity();
    return activity ? activity->GetObjectFromName(name, id, oObject) : E_FAIL;
  }

 private:
  // Empty while the switch is off, so a document then finds nothing even by name, although an
  // activity still does. The activity is looked up at each call and not kept, so a change of the
  // first member takes effect at once.
  ZEMITechnoLinkableParameters_var FirstActivity() const {
    if (!AreParametersLinkable()) return nullptr;
    const ZEMIContainer_var container = FirstProcessContainer(this);
    return container ? container->FirstMember(ZEMIQPFActivity::MetaObject()) : nullptr;
  }
};

ZEM_IMPLEMENT(ZEMKvoProcessTechnoLinkableParametersExt, Extension, ZEMBaseUnknown, "ZEMProcess");
ZEM_TIE(ZEMITechnoLinkableParameters, ZEMKvoProcessTechnoLinkableParametersExt);

}  // namespace zenthra
