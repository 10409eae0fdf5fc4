/*
 * Makes literals and relations as features in a container, and evaluates the formulas and checks
 * among them. A new relation is tried on the present values of its inputs before anything is
 * created, so a refusal leaves nothing behind. Its inputs and body are then written to attributes
 * of its feature, and each evaluation reads them back from there. A compiled expression is looked
 * up by the body text alone, so a value is tied to the body only by its position: the order of the
 * inputs must stay the same from trial to storage to evaluation.
 */
#include "platform/knowledge/ZEMIKvoParmFactory.h"

#include <array>
#include <span>
#include <vector>

#include "platform/catalogs/BuiltInCatalogs.h"
#include "platform/knowledge/Expression.h"
#include "platform/knowledge/KnowledgeAttributes.h"
#include "platform/knowledge/Propagation.h"
#include "platform/knowledge/ZEMIParmPublisher.h"
#include "platform/knowledge/ZEMKvoRelation.h"
#include "platform/runtime/Binding.h"

namespace zenthra {
namespace {

// One value for the whole process, which stays as last set.
int templateInstantiating = 0;

/// The values of the inputs, to evaluate a formula or to check a new one. Most have one or two,
/// which need no allocation.
class InputValues {
 public:
  // The fifth value moves the list to the vector: the first four are copied there, then the fifth
  // is appended, so that all five lie in one block. The sixth finds the vector filled and is only
  // appended.
  void Add(ZEMIKvoParm::Value value) {
    if (_count < _few.size()) {
      _few[_count++] = std::move(value);
      return;
    }
    if (_many.empty()) _many.assign(_few.begin(), _few.end());
    _many.push_back(std::move(value));
    ++_count;
  }

  // Four values are read from the array, five from the vector. The span points into this object,
  // so it must not outlive it or be kept across another Add.
  operator std::span<const ZEMIKvoParm::Value>() const {
    return _count <= _few.size() ? std::span(_few.data(), _count) : std::span(_many);
  }

 private:
  std::array<ZEMIKvoParm::Value, 4> _few;
  std::vector<ZEMIKvoParm::Value> _many;
  std::size_t _count = 0;
};

/// None also when an input is no live parameter.
std::optional<ExpressionValue> Try(const ObjectList& inputs, const ZEMUnicodeString& body) {
  InputValues values;
  for (const ZEMBaseUnknown_var& input : inputs) {
    const auto* parameter = As<ZEMIKvoParm>(input);
    if (!IsAlive(parameter)) return std::nullopt;
    values.Add(parameter->GetValue());
  }
  const CompiledExpression* compiled = CompiledExpression::Cached(body);
  return compiled ? compiled->Evaluate(values) : std::nullopt;
}

// Accepts by the type of the result, not by its value: a check must give a truth value, a formula
// anything else. A check that gives false is therefore valid, while a body that yields no value
// for the present inputs is refused. An empty check is tried as "true", so its inputs must still
// be live parameters.
bool IsValid(bool isCheck, const ObjectList& inputs, const ZEMUnicodeString& body) {
  const auto value = Try(inputs, isCheck && body.empty() ? "true" : body);
  return value && std::holds_alternative<bool>(*value) == isCheck;
}

// Needs inputs that have passed IsValid, as each is used as a parameter without a test. The old
// list is emptied first, since appending would leave the former inputs in front and shift every
// position. The output is not touched.
void Write(ZEMSpecObject& relation, const ObjectList& inputs, const ZEMUnicodeString& body) {
  relation.EmptyList(Attribute(Kvo().inputs));
  for (const ZEMBaseUnknown_var& input : inputs) {
    relation.AppendAttributeRef(Attribute(Kvo().inputs), As<ZEMIKvoParm>(input)->Storage());
  }
  relation.SetString(Attribute(Kvo().body), body);
}

}  // namespace

/// A formula or a check.
class ZEMKvoExpression : public ZEMKvoRelation {
  ZEM_COMPONENT(ZEMKvoExpression);

 public:
  ZEMUnicodeString Body() { return Feature().GetString(Attribute(Kvo().body)); }

  bool Modify(const ObjectList& inputs, const ZEMUnicodeString& body) {
    // One class serves both kinds, so the kind of the feature decides which result is acceptable.
    // Refusing comes before Write, which keeps the old inputs and body whole.
    if (IsExpired() || !IsValid(IsKindOf(this, "KvoCheck"), inputs, body)) return false;
    Write(Feature(), inputs, body);
    // Activating again evaluates the new body at once; an inactive relation is only rewritten.
    if (IsActivated()) Activate();
    return true;
  }

  bool Evaluate() override {
    ZEMSpecObject& relation = Feature();
    const InputValues values = Values(relation);
    const ZEMUnicodeString body = relation.GetString(Attribute(Kvo().body));
    // CreateCheck stores an empty body as it is, so it is answered here as true without an
    // expression.
    const CompiledExpression* compiled = body.empty() ? nullptr : CompiledExpression::Cached(body);
    if (!body.empty() && !compiled) return false;
    const auto value = compiled ? compiled->Evaluate(values) : ExpressionValue(true);
    if (!value) return false;
    // Reached as soon as there is a value, so a check that gives false is noted as updated too,
    // whereas a failed evaluation returns before this.
    NoteUpdated(relation);
    if (const auto* real = std::get_if<double>(&*value)) return ValuateOutput(relation, *real);
    if (const auto* text = std::get_if<ZEMUnicodeString>(&*value)) {
      return ValuateOutput(relation, *text);
    }
    // A truth value is the answer itself and is written to no output.
    return std::get<bool>(*value);
  }

 private:
  static InputValues Values(const ZEMSpecObject& relation) {
    InputValues values;
    ForEachInput(relation, [&](AttributeRef input) {
      values.Add(input.feature->GetScalar(Attribute(input.attribute)));
    });
    return values;
  }
};

ZEM_IMPLEMENT(ZEMKvoExpression, Extension, ZEMKvoRelation, "KvoFormula", "KvoCheck");
ZEM_TIE(ZEMIKvoRelation, ZEMKvoExpression);
ZEM_TIE(ZEMIKvoRelationExp, ZEMKvoExpression);

class ZEMKvoParmFactory : public ZEMIKvoParmFactory {
  ZEM_COMPONENT(ZEMKvoParmFactory);

 public:
  ZEMIKvoParm_var CreateReal(const ZEMUnicodeString& name, double value) override {
    return NewLiteral("KvoReal", name, value);
  }

  ZEMIKvoParm_var CreateInteger(const ZEMUnicodeString& name, int value) override {
    return NewLiteral("KvoInteger", name, value);
  }

  ZEMIKvoParm_var CreateString(const ZEMUnicodeString& name,
                               const ZEMUnicodeString& value) override {
    return NewLiteral("KvoString", name, value);
  }

  ZEMIKvoParm_var CreateEnumere(const ZEMUnicodeString& name, ObjectRef enumeration,
                                const ZEMUnicodeString& value) override {
    const auto* type = As<ZEMSpecObject>(enumeration);
    // Tested before the literal is made, so a value outside the enumeration creates nothing.
    if (!type || !type->GetStrings(Attribute(Kvo().values)).Contains(value)) return nullptr;
    const ZEMIKvoParm_var parameter = CreateString(name, value);
    if (parameter) FeatureOf(parameter).SetSpecObject(Attribute(Kvo().enumeration), type);
    return parameter;
  }

  ZEMIKvoRelation_var CreateFormula(const ZEMUnicodeString& name, const ZEMUnicodeString& comment,
                                    const ZEMUnicodeString& family, const ZEMIKvoParm_var& output,
                                    const ObjectList& inputs, const ZEMUnicodeString& body,
                                    const ZEMIParmPublisher_var& publisher) override {
    if (!IsValid(false, inputs, body)) return nullptr;
    const ZEMSpecObject_var formula = NewRelation("KvoFormula", name, comment, inputs, body);
    if (!formula) return nullptr;
    if (!family.empty()) formula->SetString(Attribute(Kvo().family), family);
    const ZEMIKvoRelation_var relation = formula;
    relation->Add(output, ZEMIKvoArg::Out);
    // A publisher without this adapter is passed over, and the formula is returned all the same.
    if (auto* adapter = ImplementerAs<ZEMKvoInstanceAdapter>(publisher)) adapter->Publish(formula);
    return relation;
  }

  ZEMIKvoRelation_var CreateCheck(const ZEMUnicodeString& name, const ZEMUnicodeString& comment,
                                  const ObjectList& inputs, const ZEMUnicodeString& body) override {
    if (!IsValid(true, inputs, body)) return nullptr;
    return NewRelation("KvoCheck", name, comment, inputs, body);
  }

 private:
  // The type must be a start-up of the literals catalog, as the result of the search is used
  // untested. Callers test the new feature for null.
  ZEMSpecObject_var New(std::string_view type, const ZEMUnicodeString& name) {
    return FindBuiltInStartUp(kLiteralsCatalog, type)->Instanciate(name, this);
  }

  // The alternative held by the value has to suit the type named: CreateReal passes a double,
  // CreateInteger an int.
  ZEMSpecObject_var NewLiteral(std::string_view type, const ZEMUnicodeString& name,
                               ZEMIKvoParm::Value value) {
    const ZEMSpecObject_var literal = New(type, name);
    if (literal) literal->SetScalar(Attribute(Kvo().value), std::move(value));
    return literal;
  }

  // Does not validate: the caller must have run IsValid on the same inputs and body.
  ZEMSpecObject_var NewRelation(std::string_view type, const ZEMUnicodeString& name,
                                const ZEMUnicodeString& comment, const ObjectList& inputs,
                                const ZEMUnicodeString& body) {
    const ZEMSpecObject_var relation = New(type, name);
    if (!relation) return nullptr;
    if (!comment.empty()) relation->SetString(Attribute(Kvo().comment), comment);
    Write(*relation, inputs, body);
    return relation;
  }
};

ZEM_IMPLEMENT(ZEMKvoParmFactory, DirectExtension, ZEMIKvoParmFactory, "ZEMIContainer");
ZEM_BOA(ZEMIKvoParmFactory, ZEMKvoParmFactory);

// The same test that CreateCheck makes, without creating a feature.
bool ZEMXwiServices::TestCheck(const ObjectList& inputs, const ZEMUnicodeString& body) {
  return IsValid(true, inputs, body);
}

int ZEMXwiServices::IsTemplateInstantiating() { return templateInstantiating; }

void ZEMXwiServices::SetTemplateInstantiating(int mode) { templateInstantiating = mode; }

}  // namespace zenthra
