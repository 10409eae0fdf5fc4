// A physical activity's user attributes. A number or a text is a knowledge parameter in
// "LstKvoParam"; an object or a list of objects is an attribute of the feature, under a prefixed
// name. An attribute of a component or of a list of them refers to its objects through links: they
// stay where they are, and go from the attribute when they are removed.

#include "activities/ZEMQPFPhysicalActivity.h"
#include "foundation/ActivityParameters.h"
#include "foundation/Notify.h"
#include "platform/catalogs/BuiltInCatalogs.h"
#include "platform/knowledge/ZEMIKvoParmFactory.h"
#include "platform/knowledge/ZEMIKvoType.h"
#include "platform/knowledge/ZEMIParmPublisher.h"
#include "platform/runtime/Environment.h"

namespace zenthra {
namespace {

// An object attribute added as "Tool" is stored on the feature as "SPECIFICTool". Adding, looking
// up and listing share this prefix, so with another value the attributes already stored would no
// longer be found.
constexpr std::string_view kPrefix = "SPECIFIC";

// Relies on the order of the enumerators: the kinds that hold objects lie side by side from
// tk_specobject to tk_external.
bool HoldsObjects(TCKind kind) { return kind >= tk_specobject && kind <= tk_external; }

const ZEMISpecAttrKey* ObjectAttribute(const ZEMSpecObject& activity,
                                       const ZEMUnicodeString& name) {
  return activity.GetAttrKey(Attribute(ZEMUnicodeString(kPrefix) + name));
}

ObjectList ParameterList(const ZEMSpecObject& activity) {
  return activity.GetListOfObjects(Attribute(ZEMKvoInstanceAdapter::kParameterList));
}

/// The empty text for a member that is no feature.
ZEMUnicodeString NameOf(ObjectRef member) {
  auto* feature = As<ZEMSpecObject>(member);
  return feature ? feature->GetName() : ZEMUnicodeString();
}

// With truncation, a parameter named "Speed.1" is shown as "Speed". A name without a period stays
// whole, because find then gives npos and substr takes everything.
bool IsShownAs(ObjectRef member, std::string_view name, bool truncates) {
  const ZEMUnicodeString whole = NameOf(member);
  return (truncates ? whole.view().substr(0, whole.view().find('.')) : whole.view()) == name;
}

/// Only a parameter that has a type holds a user attribute's value.
ZEMIKvoParm_var FindParameter(const ZEMSpecObject& activity, const ZEMUnicodeString& name) {
  const bool truncates = IsSwitchOn("KRZ_TRUNCATE_ATTRIBUTE_PERIOD");
  for (const auto& parameter : Answering<ZEMIKvoParm>(ParameterList(activity))) {
    // The first match in list order wins: with truncation, "Speed.1" hides "Speed.2" when "Speed"
    // is asked for.
    if (Answers<ZEMIKvoType>(parameter) && IsShownAs(parameter, name, truncates)) return parameter;
  }
  return nullptr;
}

/// Kinds 23 and 26 take the object, or none for an empty value; kinds 24 and 25 link to it, and a
/// list gets it appended. Values of another type change nothing.
void WriteObject(ZEMSpecObject& activity, const ZEMISpecAttrKey& key, const CORBAAny& value) {
  const TCKind kind = key.GetKind();
  const bool links = kind == tk_component || kind == tk_list;
  if (value.type() == CORBAAny::Object) {
    const auto object = value.Get<ZEMBaseUnknown_var>();
    links ? activity.SetLink(&key, object) : activity.SetSpecObject(&key, object);
  } else if (value.type() == CORBAAny::Empty && !links) {
    // For a component or a list, an empty value falls through and leaves the present links as they
    // are.
    activity.SetSpecObject(&key, nullptr);
  }
}

// A number starts at zero and a text empty; AddAttribute gives them their value afterwards.
// Another kind yields null, on which AddAttribute appends nothing.
ZEMIKvoParm_var NewParameter(ZEMIKvoParmFactory& factory, const ZEMUnicodeString& name,
                             TCKind kind) {
  if (kind == tk_double) return factory.CreateReal(name, 0.0);
  if (kind == tk_integer) return factory.CreateInteger(name, 0);
  return kind == tk_string ? factory.CreateString(name, {}) : nullptr;
}

}  // namespace

void ZEMQPFPhysicalActivity::AddAttribute(const ZEMUnicodeString& name, TCKind kind,
                                          const ZEMUnicodeString& text) {
  AddAttribute(name, kind, text, ReadWrite);
}

void ZEMQPFPhysicalActivity::AddAttribute(const ZEMUnicodeString& name, TCKind kind,
                                          const ZEMUnicodeString& text, int userAccess) {
  if (HoldsObjects(kind)) {
    // A list must also name the kind of its elements, here components, so that its members are
    // linked; the other kinds have no elements and pass tk_null. The text and the user access play
    // no part for objects.
    Feature().AddAttribute(ZEMUnicodeString(kPrefix) + name, kind,
                           kind == tk_list ? tk_component : tk_null);
    return;
  }
  const ZEMIContainer_var container = Feature().Container();
  if (!container) return;
  container->OpenCatalog(kLiteralsCatalog);
  if (const auto parameter = NewParameter(*ZEMIKvoParmFactory_var(container), name, kind)) {
    // An empty text keeps the starting value. For a tk_double, "2.5" replaces the 0.0 from
    // NewParameter, while no text leaves 0.0.
    if (!text.empty()) parameter->Valuate(text);
    parameter->SetUserAccess(userAccess);
    ZEMIDescendants_var(this)->Append(parameter);
  }
  Notify(QPFAttributesModified, this);
}

// Names are appended to what the caller's list already holds: first the typed parameters, then the
// object attributes without their prefix. Names are given whole, whatever the truncation switch
// says.
HRESULT ZEMQPFPhysicalActivity::GetAttrList(TextList& ioNames) {
  const ObjectList members = Switches().usesNewAttributeListing ? Take(GetActivityAttributes(this))
                                                                : ParameterList(Feature());
  for (const auto& member : Answering<ZEMIKvoType>(members)) {
    const ZEMUnicodeString name = NameOf(member);
    // The beginning of the name decides, so "ParameterSet.1" is left out as well as
    // "ParameterSet".
    if (!name.view().starts_with("RelationSet") && !name.view().starts_with("ParameterSet")) {
      ioNames.Append(name);
    }
  }
  for (const ZEMISpecAttrKey* key : Feature().ListAddedAttributes()) {
    const std::string_view name = key->GetName();
    if (HoldsObjects(key->GetKind()) && name.starts_with(kPrefix)) {
      // "SPECIFICTool" is listed as "Tool", the name that ObjectAttribute expects, since it puts
      // the prefix on again.
      ioNames.Append(name.substr(kPrefix.size()));
    }
  }
  return S_OK;
}

// The caller takes over the list; HasAttribute does so with Take.
TextList* ZEMQPFPhysicalActivity::GetAttrList() {
  TextList names;
  GetAttrList(names);
  return HandOut(std::move(names));
}

bool ZEMQPFPhysicalActivity::HasUserAttribute(const ZEMUnicodeString& name) {
  return ObjectAttribute(Feature(), name) ||
         std::ranges::any_of(ParameterList(Feature()), [&](const ZEMBaseUnknown_var& member) {
           // Members count here whether or not they have a type, while FindParameter wants one.
           // GetAttributeValue therefore still has to deal with finding no parameter after this
           // has said yes.
           return IsShownAs(member, name, Switches().truncatesAttributeNames);
         });
}

bool ZEMQPFPhysicalActivity::HasAttribute(const ZEMUnicodeString& name) {
  // An attribute of the feature under the plain name decides alone: if it has no value the answer
  // is false, and the user attributes are not consulted.
  if (const ZEMISpecAttrKey* own = Feature().GetAttrKey(Attribute(name)))
    return Feature().HasValue(own);
  return Take(GetAttrList()).Contains(name);
}

CORBAAny ZEMQPFPhysicalActivity::GetAttributeValue(const ZEMUnicodeString& name) {
  const ZEMSpecObject& feature = Feature();
  if (!HasUserAttribute(name)) return {};
  // Parameters come before object attributes, so a name that both bear gives the parameter's
  // value.
  if (const ZEMIKvoParm_var parameter = FindParameter(feature, name)) {
    const ZEMIKvoType_var type = parameter;
    if (type->IsReal()) return parameter->AsReal();
    if (type->IsString()) return parameter->AsString();
    if (type->IsInteger()) return parameter->AsInteger();
    // A parameter that is neither real, text nor integer is handed out itself, as an object.
    return ZEMBaseUnknown_var(parameter);
  }
  const ZEMISpecAttrKey* key = ObjectAttribute(feature, name);
  // A missing key, a kind that holds no object and an attribute without a value all give the empty
  // value, so a caller cannot tell them apart.
  if (!key || !HoldsObjects(key->GetKind()) || !feature.HasValue(key)) return {};
  // A link whose document is missing gives no object, as an item of such a document does.
  if (key->GetKind() == tk_list) {
    ObjectList objects = feature.GetListOfObjects(key);
    objects.RemoveIf([](const ZEMBaseUnknown_var& object) { return !object; });
    return objects;
  }
  const ZEMBaseUnknown_var object = feature.GetSpecObject(key);
  return object ? CORBAAny(object) : CORBAAny();
}

void ZEMQPFPhysicalActivity::SetAttributeValue(const ZEMUnicodeString& name,
                                               const CORBAAny& value) {
  if (const ZEMISpecAttrKey* key = ObjectAttribute(Feature(), name)) {
    if (!HoldsObjects(key->GetKind())) {
      // The attribute is left unchanged, and the kind that cannot be written is reported.
      NotifyExtended(QPFNoKind, QPFActivityModified, this);
    } else {
      WriteObject(Feature(), *key, value);
    }
  }
  const ZEMIKvoParm_var parameter = FindParameter(Feature(), name);
  if (!parameter) return;
  const ZEMIKvoType_var type = parameter;
  // The value must have the parameter's own type, as nothing is converted: the integer 3 given to
  // a real parameter is ignored without a message.
  if (type->IsReal() && value.type() == CORBAAny::Real) {
    parameter->Valuate(value.Get<double>());
  } else if (type->IsInteger() && value.type() == CORBAAny::Integer) {
    parameter->Valuate(value.Get<int>());
  } else if (type->IsString() && value.type() == CORBAAny::Text) {
    parameter->Valuate(value.Get<ZEMUnicodeString>());
  }
}

// An object attribute goes first; a parameter of the same name is removed only by a second call.
// An unknown name changes nothing and notifies no one.
void ZEMQPFPhysicalActivity::RemoveAttribute(const ZEMUnicodeString& name) {
  if (const ZEMISpecAttrKey* key = ObjectAttribute(Feature(), name)) {
    Feature().RemoveAttribute(key);
  } else if (const ZEMIKvoParm_var parameter = FindParameter(Feature(), name)) {
    ZEMISpecObject_var(this)->Remove(parameter, 0);
    Notify(QPFActivityModified, this);
  }
}

}  // namespace zenthra
