/*
 * Lets scripts read and set knowledge parameters, and create, change and remove relations.
 * Parameter and relation objects are extensions of the knowledge objects themselves, while the two
 * collections are separate components that refer weakly to a publisher and gather its children
 * anew through a visitor. Operations that change something first pass RequireAccess or
 * RequireFree, which turn a refusal into a script error naming the object. CreateFormula uses most
 * of this, and checks publisher, output and inputs before it makes anything.
 */
#include "platform/scripting/ZEMIAParameters.h"

#include "platform/knowledge/ZEMIKvoParmFactory.h"
#include "platform/knowledge/ZEMIParmPublisher.h"
#include "platform/scripting/ListedCollection.h"

namespace zenthra {
namespace {

/// Of a parameter or a relation. Anything else is not seen.
int UserAccessOf(ObjectRef object) {
  if (const auto* parameter = As<ZEMIKvoParm>(object)) return parameter->GetUserAccess();
  auto* relation = As<ZEMIKvoRelation>(object);
  return relation ? relation->UserAccess() : NotSeen;
}

// The comparison relies on the order of the UserAccess values, so a new value has to be placed by
// how much it permits. An object that is neither parameter nor relation counts as NotSeen.
HRESULT RequireAccess(ZEMIABase& object, UserAccess needed) {
  return UserAccessOf(&object) >= needed ? S_OK
                                         : ScriptFailure("Protected", {ScriptNameOf(object)});
}

/// Whether a user may say what value the parameter has.
HRESULT RequireFree(ZEMIAParameter& parameter) {
  // Only an active valuator blocks the value. One that is switched off leaves the decision to the
  // access right, so a script can deactivate a relation and then set its parameter by hand.
  const ZEMIKvoRelation_var valuator = ZEMIKvoParm_var(&parameter)->Valuator();
  if (!valuator || !valuator->IsActivated()) return RequireAccess(parameter, NoDelete);
  return ScriptFailure("Computed", {ScriptNameOf(parameter), valuator->Name()});
}

template <class Element>
class SeenCollector : public ZEMIVisitor {
 public:
  HRESULT Visit(ZEMBaseUnknown* object) override {
    // An object that is passed over still returns S_OK, so the publisher is not told of an error.
    if (Answers<Element>(object) && UserAccessOf(object) != NotSeen) found.Append(object);
    return S_OK;
  }

  ObjectList found;
};

}  // namespace

class ZEMIAParameterImpl : public ZEMBaseObject {
  ZEM_COMPONENT(ZEMIAParameterImpl);

 public:
  HRESULT get_Name(BSTR& oName) override { return HandOutText(Parameter().Name(), oName); }

  /// Attributes are found by the names of their parameters.
  HRESULT put_Name(const BSTR&) override { return E_NOTIMPL; }

  HRESULT get_Value(VARIANT& oValue) {
    // Whatever is neither integer nor real is handed out as text.
    if (Parameter().IsInteger()) {
      oValue = Parameter().AsInteger();
    } else if (Parameter().IsReal()) {
      oValue = Parameter().AsReal();
    } else {
      oValue = Parameter().AsString();
    }
    return S_OK;
  }

  HRESULT put_Value(const VARIANT& value) {
    const HRESULT result = RequireFree(*As<ZEMIAParameter>(this));
    if (FAILED(result)) return result;
    const std::optional<double> number = value.AsReal();
    const auto* text = value.GetIf<ZEMUnicodeString>();
    // A value that reads as a number is tried only as a number, and text only when AsReal gives
    // nothing. A value that is neither leaves text null and is refused as not fitting, without a
    // call to Valuate.
    const bool fits = number ? Parameter().Valuate(*number) : text && Parameter().Valuate(*text);
    return fits ? S_OK : ScriptFailure("ValueDoesNotFit", {Parameter().Name()});
  }

 private:
  ZEMIKvoParm& Parameter() const { return *As<ZEMIKvoParm>(this); }
};

ZEM_IMPLEMENT(ZEMIAParameterImpl, Extension, ZEMBaseUnknown, "KvoParameter",
              "ZEMKvoAttributeParameter");
ZEM_SCRIPT_TIE(ZEMIAParameter, ZEMIAParameterImpl);

class ZEMIARelationImpl : public ZEMBaseObject {
  ZEM_COMPONENT(ZEMIARelationImpl);

 public:
  HRESULT get_Name(BSTR& oName) override { return HandOutText(Relation().Name(), oName); }

  HRESULT put_Name(const BSTR& name) override {
    const HRESULT result = RequireChangeable();
    if (SUCCEEDED(result)) Relation().Rename(ZEMUnicodeString(name));
    return result;
  }

  HRESULT get_Body(BSTR& oBody) {
    auto* expression = As<ZEMIKvoRelationExp>(this);
    return HandOutText(expression ? expression->Body() : ZEMUnicodeString(), oBody);
  }

  HRESULT get_Activated(VARIANT_BOOL& oActive) {
    oActive = ToVariantBool(Relation().IsActivated());
    return S_OK;
  }

  HRESULT put_Activated(VARIANT_BOOL active) {
    const HRESULT result = RequireChangeable();
    if (SUCCEEDED(result)) active ? Relation().Activate() : Relation().Desactivate();
    return result;
  }

 private:
  ZEMIKvoRelation& Relation() const { return *As<ZEMIKvoRelation>(this); }
  HRESULT RequireChangeable() const { return RequireAccess(*As<ZEMIARelation>(this), NoDelete); }
};

ZEM_IMPLEMENT(ZEMIARelationImpl, Extension, ZEMBaseUnknown, "KvoRelation");
ZEM_SCRIPT_TIE(ZEMIARelation, ZEMIARelationImpl);

template <class Collection, class Element>
class PublishedCollection : public ListedCollection<Collection, Element> {
 public:
  explicit PublishedCollection(ObjectRef publisher) : _publisher(publisher) {}

 protected:
  ZEMIParmPublisher_var Publisher() const { return _publisher.Lock(); }

 private:
  ObjectList Elements() override {
    SeenCollector<Element> collector;
    // Held in a handle for the length of the visit, since the collection itself has no more than a
    // weak reference.
    if (const ZEMIParmPublisher_var publisher = Publisher()) {
      publisher->VisitChildren(&collector, false);
    }
    return std::move(collector.found);
  }

  Weak<ZEMIParmPublisher> _publisher;
};

class ZEMIAParametersImpl : public PublishedCollection<ZEMIAParameters, ZEMIAParameter> {
  ZEM_COMPONENT(ZEMIAParametersImpl);
  using PublishedCollection::PublishedCollection;
};

ZEM_IMPLEMENT(ZEMIAParametersImpl, Component, ZEMBaseUnknown);
ZEM_SCRIPT_TIE(ZEMIAParameters, ZEMIAParametersImpl);

class ZEMIARelationsImpl : public PublishedCollection<ZEMIARelations, ZEMIARelation> {
  ZEM_COMPONENT(ZEMIARelationsImpl);

 public:
  using PublishedCollection::PublishedCollection;

  HRESULT CreateFormula(const BSTR& name, ZEMIAParameter* output, const SAFEARRAY& inputs,
                        const BSTR& body, ZEMIARelation*& oFormula);

  HRESULT Remove(const VARIANT& index) {
    ZEMIARelation_var relation;
    HRESULT result = Item(index, Out(relation));
    // Removal asks for ReadWrite, while renaming and switching ask for NoDelete. Each step runs
    // only if the one before it succeeded, so a failed lookup or a refusal leaves the relation in
    // place.
    if (SUCCEEDED(result)) result = RequireAccess(*relation, ReadWrite);
    if (SUCCEEDED(result)) RemoveFeature(relation);
    return result;
  }
};

ZEM_IMPLEMENT(ZEMIARelationsImpl, Component, ZEMBaseUnknown);
ZEM_SCRIPT_TIE(ZEMIARelations, ZEMIARelationsImpl);

HRESULT ZEMIARelationsImpl::CreateFormula(const BSTR& name, ZEMIAParameter* output,
                                          const SAFEARRAY& inputs, const BSTR& body,
                                          ZEMIARelation*& oFormula) {
  // Cleared first, so that the early returns below leave the caller with null.
  oFormula = nullptr;
  const ZEMIParmPublisher_var publisher = Publisher();
  if (!publisher || !publisher->AllowUserAppend()) return ScriptFailure("TakesNoRelations", {});
  if (!IsAlive(output)) return E_INVALIDARG;
  if (const HRESULT result = RequireFree(*output); FAILED(result)) return result;

  // The list keeps the order of the array, because the body refers to inputs by position. With
  // inputs worth 3 and 4, a body of a1 + 2*a2 gives 11; swapped, it would give 10.
  ObjectList parameters;
  for (const VARIANT& input : inputs.elements) {
    const auto* parameter = input.GetIf<IDispatch_var>();
    if (!parameter || !Answers<ZEMIKvoParm>(*parameter)) return E_INVALIDARG;
    parameters.Append(*parameter);
  }
  const ZEMIKvoParmFactory_var factory = publisher->GetContainer();
  const ZEMIKvoRelation_var formula = factory->CreateFormula(
      ZEMUnicodeString(name), {}, {}, output, parameters, ZEMUnicodeString(body), nullptr);
  if (!formula) return ScriptFailure("InvalidFormula", {ZEMUnicodeString(body)});
  // An inactive relation that wrote the parameter must not compete when it is activated again.
  As<ZEMIKvoParm>(output)->SetValuator(formula);
  publisher->Append(formula);
  // Activated last, once the formula is the valuator of the output and has been appended to the
  // publisher.
  formula->Activate();
  return QueryInto(formula, &oFormula);
}

ZEMIAParameters_var ScriptParametersOf(ObjectRef publisher) {
  return Make<ZEMIAParametersImpl>(publisher);
}

ZEMIARelations_var ScriptRelationsOf(ObjectRef publisher) {
  return Make<ZEMIARelationsImpl>(publisher);
}

}  // namespace zenthra
