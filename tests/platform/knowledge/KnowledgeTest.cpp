/*
 * Tests expressions and the relations that compute parameters from other parameters. An expression
 * body is parsed and evaluated on a row of scalars that it names a1, a2 and so on; formulas use
 * such bodies, while a counting sum defined here shows how often a wave of changes asks a relation
 * to evaluate. The fixture builds active relations whose outputs can feed further ones, and a
 * write to an input then sends a wave through them before subscribers are told. The counter and
 * the hook of the counting sum are shared by all its instances, so tests set them right before the
 * write they observe.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "platform/knowledge/Expression.h"
#include "platform/knowledge/Propagation.h"
#include "platform/knowledge/ZEMIKvoParmFactory.h"
#include "platform/knowledge/ZEMIKvoType.h"
#include "platform/knowledge/ZEMKvoRelation.h"
#include "platform/runtime/Binding.h"
#include "tests/support/Features.h"
#include "tests/support/Sandbox.h"

namespace zenthra {

/// Adds up its inputs, and counts how often it is asked to.
class CountingSum : public ZEMKvoRelation {
  ZEM_COMPONENT(CountingSum);

 public:
  // Goes up for any counting sum, also while a test builds its relations, so it is set to 0 after
  // building and before the write that is measured.
  static inline int evaluations = 0;
  /// Runs once, at the start of the next evaluation.
  static inline std::function<void()> beforeNext;

  bool Evaluate() override {
    ++evaluations;
    // The hook is emptied before it runs, so an evaluation that it causes itself does not run it
    // again. It comes before the inputs are read, so what it rewires already holds for this
    // evaluation.
    if (beforeNext) std::exchange(beforeNext, nullptr)();
    double sum = 0.0;
    ForEachInput([&](AttributeRef input) { sum += RealAt(input); });
    return ValuateOutput(sum);
  }
};

// The type name here is also the name that the fixture gives its subtype of KvoRelation; the two
// have to agree for instances of that subtype to be evaluated by this class.
ZEM_IMPLEMENT(CountingSum, Extension, ZEMKvoRelation, "CountingSumType");
ZEM_TIE(ZEMIKvoRelation, CountingSum);

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::Optional;

class Knowledge : public ::testing::Test {
 protected:
  ZEMIKvoParm_var Real(double value = 0.0, const char* name = "") {
    return factory->CreateReal(name, value);
  }

  /// The output of a new active formula.
  ZEMIKvoParm_var Formula(const ObjectList& inputs, const char* body, const char* name = "") {
    const ZEMIKvoParm_var output = Real(0.0, name);
    // Activating evaluates at once: with an input of 1, the body "a1 + 1" leaves 2 in the output
    // before anything else is written.
    factory->CreateFormula({}, {}, {}, output, inputs, body, nullptr)->Activate();
    return output;
  }

  // Wires the relation completely before activating it. The output can be passed on as an input of
  // the next sum, and its Valuator() leads back to the relation.
  ZEMIKvoParm_var CountedSum(const ObjectList& inputs) {
    const ZEMIKvoRelation_var relation = sumType->Instanciate({}, store.container);
    const ZEMIKvoParm_var output = Real();
    for (const auto& input : inputs) relation->Add(input, ZEMIKvoArg::In);
    relation->Add(output, ZEMIKvoArg::Out);
    relation->Activate();
    return output;
  }

  Store store;
  // Initialised from the store above, so it has to stay declared after it.
  const ZEMIKvoParmFactory_var factory = store.container;

 private:
  // Holds the type of the counted sums apart from the store that tests fill, save and close. It
  // must be declared before the type, which is made in its container.
  const Store _library;

 protected:
  /// What each counted sum inherits from.
  const ZEMSpecObject_var sumType =
      FindBuiltInStartUp(kLiteralsCatalog, "KvoRelation")
          ->Instanciate("CountingSumType", _library.container, Instantiation::SubType);
};

TEST(Expression, Evaluates) {
  // The inputs are numbered from 1, and the cases pin down how operators bind. "a2 - 1 - 1" is 2
  // because it groups from the left, where grouping from the right would give 4. "true or true and
  // false" is true because "and" binds tighter than "or".
  const ZEMSpecObject::Scalar inputs[] = {2.5, 4, ZEMUnicodeString("Start")};
  const std::map<std::string, ExpressionValue> cases{
      {"a1 + a2 * 2", 10.5},
      {"(a1+a2)*2", 13.0},
      {"a2 - 1 - 1", 2.0},
      {"a2 / 8 / -2", -0.25},
      {"1e2", 100.0},
      {"a3", ZEMUnicodeString("Start")},
      {"a3==\"Start\" and a2 != 4", false},
      {"true or true and false", true},
      {"not a1 >= a2", true},
      {"a2 <= 4 and not a2 < 4", true},
      {"if a1 > 3 then 1 else if a2 > 3 then 2 else 3", 2.0},
  };
  for (const auto& [body, value] : cases) {
    EXPECT_THAT(EvaluateExpression(body, inputs), Optional(value)) << body;
  }
}

TEST(Expression, RefusesWhatIsMalformedMistypedOrTooDeep) {
  // With two inputs, a0 and a3 are both out of range. The number and the text cannot be added or
  // compared with each other, and the two branches of a conditional must agree in type even when
  // the condition is constant.
  const ZEMSpecObject::Scalar inputs[] = {2.5, ZEMUnicodeString("Start")};
  const std::string deep = std::string(100'000, '(').append("1").append(100'000, ')');
  for (const std::string& body : std::initializer_list<std::string>{
           "", "a1 +", "a0", "a3", "a1 a1", "(a1", "\"open", "a1 + a2", "a1 == a2", "1 < 2 < 3",
           "nottrue", "a1x", "if true then 1", "if true then 1 else a2", "a99999999999999999999",
           deep}) {
    // Cuts the body for the message, since the deepest one has 200,001 characters.
    EXPECT_FALSE(EvaluateExpression(body, inputs)) << body.substr(0, 40);
  }
}

TEST(Expression, ParenthesesAndConditionalsNestAHundredDeep) {
  const auto parenthesised = [](int depth) {
    return std::string(depth, '(').append("1").append(depth, ')');
  };
  const auto conditional = [](int depth) {
    std::string body;
    for (int i = 0; i < depth; ++i) body += "if false then 0 else ";
    return body + "1";
  };
  // The unary plus turns both lambdas into plain function pointers, which gives the list a single
  // element type.
  for (const auto& nested : {+parenthesised, +conditional}) {
    // The limit lies between 100 and 101 levels for both kinds of nesting. Printing one level is
    // enough to tell which kind failed.
    EXPECT_THAT(EvaluateExpression(nested(100), {}), Optional(ExpressionValue(1.0))) << nested(1);
    EXPECT_FALSE(EvaluateExpression(nested(101), {})) << nested(1);
  }
}

TEST(Expression, ParsedOnceGivesEachSetOfInputsItsOwnValue) {
  using Scalar = ZEMSpecObject::Scalar;
  // Both branches are checked against the inputs. With a1 = 1 and a2 = "x" the first branch is
  // taken, yet there is no value, because the other one negates a text. For -1 and 3.5 the double
  // minus gives 3.5 back.
  const CompiledExpression* compiled = CompiledExpression::Cached("if a1 > 0 then a2 else - -a2");
  ASSERT_NE(compiled, nullptr);
  const std::vector<std::pair<std::vector<Scalar>, std::optional<ExpressionValue>>> cases{
      {{1.0, 2}, 2.0},
      {{-1.0, 3.5}, 3.5},
      {{1.0, ZEMUnicodeString("x")}, std::nullopt},
      {{1.0}, std::nullopt},
      {{1.0, Scalar()}, std::nullopt},
  };
  for (const auto& [inputs, value] : cases) EXPECT_EQ(compiled->Evaluate(inputs), value);
  EXPECT_EQ(CompiledExpression::Cached("a1 +"), nullptr);
}

TEST(Expression, ABodyFoundLastIsParsedAgainOnceTheCacheHasBeenEmptied) {
  // Bodies enough to empty the cache several times, each after one that it knows already.
  const ZEMSpecObject::Scalar one[] = {1.0};
  // The other bodies add numbers from 10 on, so none of them is the same as this one.
  const ZEMUnicodeString known("a1 + 2");
  for (int i = 0; i < 5000; ++i) {
    // Looked up anew in each round and used before the next body is asked for, so the test does
    // not rely on a result outliving later look-ups.
    const CompiledExpression* compiled = CompiledExpression::Cached(known);
    ASSERT_NE(compiled, nullptr);
    ASSERT_EQ(compiled->Evaluate(one), ExpressionValue(3.0)) << i;
    ASSERT_NE(CompiledExpression::Cached("a1 + " + std::to_string(i + 10)), nullptr);
  }
}

TEST_F(Knowledge, AParameterTakesOnlyWhatFitsItsType) {
  const auto integer = factory->CreateInteger("n", 1);
  // A text is accepted if all of it is a number. Trailing words and a real too large for an
  // integer are refused, and the 12 stays.
  EXPECT_TRUE(integer->Valuate(ZEMUnicodeString("12")));
  EXPECT_FALSE(integer->Valuate(ZEMUnicodeString("12 apples")));
  EXPECT_FALSE(integer->Valuate(1e300));
  EXPECT_EQ(integer->AsInteger(), 12);

  ZEMSpecObject* states = FindBuiltInStartUp(kProcessCatalog, "ActivityStateEnum");
  // A starting value that is not among the enumeration's own makes the factory return nothing.
  EXPECT_FALSE(factory->CreateEnumere("state", states, "Asleep"));
  const auto state = factory->CreateEnumere("state", states, "Start");
  EXPECT_FALSE(state->Valuate(ZEMUnicodeString("Asleep")));
  EXPECT_EQ(state->AsString(), "Start");
}

TEST_F(Knowledge, ParametersAndRelationsHaveATypeAndOnlyAValueMakesItANumberOrAText) {
  const ZEMIKvoParm_var untyped =
      FindBuiltInStartUp(kLiteralsCatalog, "KvoParameter")->Instanciate({}, store.container);
  // The flags stand for real, integer and text, in this order. An untyped parameter and a relation
  // do answer the type interface, but with false three times.
  const std::pair<ZEMBaseUnknown_var, std::vector<bool>> cases[] = {
      {Real(), {true, false, false}},
      {factory->CreateInteger("n", 1), {false, true, false}},
      {factory->CreateString("s", ""), {false, false, true}},
      {untyped, {false, false, false}},
      {factory->CreateCheck({}, {}, {}, ""), {false, false, false}},
  };
  for (const auto& [object, expected] : cases) {
    const ZEMIKvoType_var type = object;
    ASSERT_TRUE(type) << FeatureOf(object).GetType();
    EXPECT_THAT((std::vector{type->IsReal(), type->IsInteger(), type->IsString()}), expected)
        << FeatureOf(object).GetType();
  }
  untyped->Valuate(2.5);
  EXPECT_TRUE(ZEMIKvoType_var(untyped)->IsReal());
}

TEST_F(Knowledge, AnAttributeAndItsParameterAreOneValue) {
  const auto feature = store.Add();
  feature->SetInteger(kSize, 1);
  const auto size = ZEMKvo_GetParm(*feature, kSize);
  // Asking twice gives the same parameter, which is what lets relations and subscribers of an
  // attribute meet on one object.
  EXPECT_EQ(size, ZEMKvo_GetParm(*feature, kSize));
  EXPECT_FALSE(Answers<ZEMISpecObject>(size));
  const auto twice = Formula({size}, "2 * a1");
  // Values pass both ways: a write to the attribute starts a wave as a write to the parameter
  // does, and a write to the parameter lands in the attribute.
  feature->SetInteger(kSize, 4);
  EXPECT_EQ(twice->AsReal(), 8);
  size->Valuate(5);
  EXPECT_EQ(feature->GetInteger(kSize), 5);

  RemoveObject(feature);
  // The handle outlives the feature but has nothing left to write to, and the formula loses the
  // input instead of keeping a dead one.
  EXPECT_FALSE(size->Valuate(6));
  EXPECT_THAT(twice->Valuator()->InParameters(), ElementsAre());
}

TEST_F(Knowledge, EachOfManyAttributesOfAFeatureKeepsItsOwnParameterUntilTheFeatureGoes) {
  const auto feature = store.Add();
  std::vector<ZEMIKvoParm_var> parameters;
  for (int i = 0; i < 6; ++i) {
    const ZEMISpecAttrKey* key = feature->AddAttribute("Width" + std::to_string(i), tk_double);
    feature->SetDouble(key, i);
    parameters.push_back(ZEMKvo_GetParm(*feature, key));
  }
  // Asked for in reverse, so an answer that merely repeated the parameter found last would fail.
  for (int i = 5; i >= 0; --i) {
    const Attribute attribute("Width" + std::to_string(i));
    EXPECT_EQ(ZEMKvo_GetParm(*feature, attribute), parameters[i]) << i;
    EXPECT_EQ(parameters[i]->AsReal(), i);
  }

  RemoveObject(feature);
  for (const ZEMIKvoParm_var& parameter : parameters) {
    EXPECT_FALSE(parameter->Storage());
    EXPECT_FALSE(parameter->Valuate(1.0));
  }
}

TEST_F(Knowledge, OnlyActiveRelationsFollowAndARefusedEditChangesNothing) {
  const auto input = Real(1);
  const auto output = Formula({input}, "a1 + 1");
  const ZEMIKvoRelation_var formula = output->Valuator();
  formula->Desactivate();
  input->Valuate(5.0);
  EXPECT_EQ(output->AsReal(), 2);
  // Activating catches up with what was missed: the output goes from 2 to 6 without a further
  // write to the input.
  formula->Activate();
  EXPECT_EQ(output->AsReal(), 6);

  const ZEMIKvoRelationExp_var expression = formula;
  // The body names a1 but is given no inputs. A refusal has to leave both the old body and the old
  // inputs, as the check of the body shows.
  EXPECT_FALSE(expression->Modify({}, "a1"));
  EXPECT_FALSE(factory->CreateFormula({}, {}, {}, output, {input}, "a1 > 1", nullptr));
  EXPECT_EQ(expression->Body(), "a1 + 1");
  // The same parameter may be given twice and is then both a1 and a2, so 5 gives 25.
  EXPECT_TRUE(expression->Modify({input, input}, "a1 * a2"));
  EXPECT_EQ(output->AsReal(), 25);
}

TEST_F(Knowledge, ReplacingTheInputsLeavesWhatClearingAndAddingThemAgainWould) {
  // What a file keeps of it: the relation's stamp, and for each feature the order in which the
  // relations came to read or write its attributes.
  const auto rewired = [](bool replacing) {
    // Each run has a store and factory of its own, hiding those of the fixture, so both start from
    // the same state and their stamps and orders can be compared.
    const Store store;
    const ZEMIKvoParmFactory_var factory = store.container;
    const auto times = store.Add("times");
    std::vector<ZEMIKvoParm_var> parameters;
    for (const char* name : {"Begin", "Cycle", "End"}) {
      times->SetDouble(times->AddAttribute(name, tk_double), 1.0);
      parameters.push_back(ZEMKvo_GetParm(*times, Attribute(name)));
    }
    const auto& [begin, cycle, end] = std::tie(parameters[0], parameters[1], parameters[2]);
    const auto other = factory->CreateReal("other", 2.0);
    const auto sum = factory->CreateFormula("sum", {}, {}, end, {begin, cycle}, "a1 + a2", nullptr);
    // A second relation reads the sum's output and one of its future inputs, so the order among
    // relations on the same attribute is part of what is compared.
    factory->CreateFormula("reader", {}, {}, factory->CreateReal("read", 0.0), {end, other},
                           "a1 + a2", nullptr);
    // Covers an input that moves, one that is new, and a null between them, which both ways have
    // to treat alike.
    const ObjectList inputs{cycle, nullptr, other, begin};
    if (replacing) {
      sum->ReplaceInputs(inputs);
    } else {
      // Taken first because clearing drops the output along with the inputs; it then goes back in
      // before them.
      const ZEMIKvoParm_var output = sum->OutParameters().FirstOrEmpty();
      sum->ClearParameters();
      sum->Add(output, ZEMIKvoArg::Out);
      for (const ZEMBaseUnknown_var& input : inputs) sum->Add(input, ZEMIKvoArg::In);
    }
    // Neither way evaluates the relation, it is only marked as out of date.
    EXPECT_FALSE(sum->IsUpdated());
    std::vector<std::string> kept;
    for (const ZEMIKvoParm_var& parameter : Answering<ZEMIKvoParm>(sum->Parameters())) {
      kept.push_back(parameter->Name().str());
    }
    kept.push_back(std::to_string(FeatureOf(sum).GetTimeStamp()));
    for (const ZEMSpecObject* target : {times.get(), &FeatureOf(other)}) {
      target->ForEachIncoming([&](const Edge& edge) {
        kept.push_back(edge.source->GetName().str() + "." + AttributeName(edge.attribute).str() +
                       " > " + AttributeName(edge.targetAttribute).str());
      });
    }
    return kept;
  };
  EXPECT_EQ(rewired(true), rewired(false));
}

TEST_F(Knowledge, ALongChainSettles) {
  const auto first = Real();
  ZEMIKvoParm_var last = first;
  // Each formula adds 1 to the one before, so the 7 arrives as 100,007. A wave that called itself
  // from one relation to the next would nest 100,000 deep here.
  for (int i = 0; i < 100'000; ++i) last = Formula({last}, "a1 + 1");
  first->Valuate(7.0);
  EXPECT_EQ(last->AsReal(), 100'007);
}

TEST_F(Knowledge, AWaveEvaluatesEachRelationOnceAndStopsAtUnchangedValues) {
  const auto input = Real();
  ZEMIKvoParm_var last = Formula({input}, "if a1 > 0 then 1 else 0");
  // A layer has two sums that read the same value and a third that adds them, which doubles it. A
  // thousand layers turn 1 into 2 to the power of 1000, still exact in a double. Following each
  // path separately would take about as many evaluations, instead of 3 a layer.
  for (int i = 0; i < 1000; ++i) last = CountedSum({CountedSum({last}), CountedSum({last})});
  CountingSum::evaluations = 0;
  input->Valuate(1.0);
  EXPECT_EQ(last->AsReal(), 0x1p1000);
  EXPECT_EQ(std::exchange(CountingSum::evaluations, 0), 3000);
  // The first formula gives 1 for 2.0 as it did for 1.0, so the wave ends there and no sum is
  // asked.
  input->Valuate(2.0);
  EXPECT_EQ(CountingSum::evaluations, 0);
}

TEST_F(Knowledge, AWriteIsAChangeOnlyWhenWhatTheAttributeReadsAsChanges) {
  const auto reference = store.Add();
  reference->SetInteger(kSize, 3);
  const ZEMSpecObject_var feature = reference->Instanciate({}, store.container);
  CountedSum({ZEMKvo_GetParm(*feature, kSize)});
  // The rows build on each other. An own 3 over an inherited 3 reads the same and counts for
  // nothing, while 3.0 as a real and "3" as a text differ in type from what was read before and do
  // count.
  const struct {
    const char* write;
    std::function<void()> run;
    int evaluations;
  } kWrites[] = {
      {"the inherited value", [&] { feature->SetInteger(kSize, 3); }, 0},
      {"the same value again", [&] { feature->SetInteger(kSize, 3); }, 0},
      {"the same number as a real", [&] { feature->SetDouble(kSize, 3.0); }, 1},
      {"a text", [&] { feature->SetString(kSize, "3"); }, 1},
      {"the same text", [&] { feature->SetString(kSize, "3"); }, 0},
      {"nothing, over a text", [&] { feature->SetScalar(kSize, {}); }, 1},
      {"a value other than the inherited one", [&] { feature->SetInteger(kSize, 4); }, 1},
  };
  for (const auto& [write, run, evaluations] : kWrites) {
    CountingSum::evaluations = 0;
    run();
    EXPECT_EQ(CountingSum::evaluations, evaluations) << write;
  }
}

// A wave walks what earlier waves found of the relations for as long as that holds. Each change
// here comes between two waves from the same value, without a wave of its own.
TEST_F(Knowledge, AWaveFollowsWhatChangedSinceTheWaveBefore) {
  const Attribute active("Active");
  // A chain from x over a and b to c, with c also reading a directly. The middle relation computes
  // b, so three sums evaluate while it follows and two when it does not.
  struct Diamond {
    ZEMIKvoParm_var x, a, b, c;
    ZEMIKvoRelation_var middle;
  };
  // What is in "before" sets up the row ahead of the first two waves; "change" comes after them
  // and must be noticed by the third.
  const struct {
    const char* name;
    std::function<void(Diamond&)> before, change;
    int evaluations;
  } kChanges[] = {
      {"the middle deactivated", {}, [](Diamond& d) { d.middle->Desactivate(); }, 2},
      {"the middle made active by a write", [](Diamond& d) { d.middle->Desactivate(); },
       [&](Diamond& d) { FeatureOf(d.middle).SetBoolean(active, true); }, 3},
      {"the activity that the middle inherits",
       [&](Diamond& d) { FeatureOf(d.middle).Unset(active); },
       [&](Diamond&) { sumType->SetBoolean(active, true); }, 3},
      {"the middle no longer reading", {}, [](Diamond& d) { d.middle->Suppress(d.a); }, 2},
      {"the middle coming to read", [](Diamond& d) { d.middle->Suppress(d.a); },
       [](Diamond& d) { d.middle->Add(d.a, ZEMIKvoArg::In); }, 3},
      {"the middle removed", {}, [](Diamond& d) { RemoveObject(std::exchange(d.middle, {})); }, 2},
  };
  for (const auto& [name, before, change, evaluations] : kChanges) {
    Diamond d;
    d.x = Real();
    d.a = CountedSum({d.x});
    d.b = CountedSum({d.a});
    d.c = CountedSum({d.a, d.b});
    d.middle = d.b->Valuator();
    if (before) before(d);
    // Two waves, so that the third has something found earlier to rely on, were it still valid.
    d.x->Valuate(1.0);
    d.x->Valuate(2.0);
    const double b = d.b->AsReal();
    change(d);
    CountingSum::evaluations = 0;
    d.x->Valuate(3.0);
    // The middle follows exactly in the rows that expect three evaluations. Then b is 3 and c is
    // 6; in the first row, where it stopped at 2, c is 5.
    const bool follows = evaluations == 3;
    EXPECT_EQ(CountingSum::evaluations, evaluations) << name;
    EXPECT_EQ(d.b->AsReal(), follows ? 3.0 : b) << name;
    EXPECT_EQ(d.c->AsReal(), 3.0 + d.b->AsReal()) << name;
  }
}

TEST_F(Knowledge, ARelationThatComesToReadAValueWhileAWaveRunsFollowsWhatTheWaveChanges) {
  const auto x = Real(1.0);
  const auto a = CountedSum({x});
  const auto readerFromTheStart = CountedSum({a});
  const auto y = Real(10.0);
  const auto b = CountedSum({y});
  const ZEMIKvoRelation_var late = b->Valuator();
  // Runs inside the evaluation of a, after the wave has started and before a has its new value.
  // The late relation must still be reached: 10 from y and 2 from a give 12.
  CountingSum::beforeNext = [&] { late->Add(a, ZEMIKvoArg::In); };
  x->Valuate(2.0);
  EXPECT_EQ(readerFromTheStart->AsReal(), 2.0);
  EXPECT_EQ(b->AsReal(), 12.0);
}

TEST_F(Knowledge, ARelationThatAnEvaluationRemovesIsLeftAloneByTheRestOfTheWave) {
  const auto x = Real();
  const auto a = CountedSum({x});
  const auto b = CountedSum({a});
  const auto c = CountedSum({b});
  ZEMIKvoRelation_var doomed = b->Valuator();
  CountingSum::evaluations = 0;
  // The hook runs within the evaluation of a, while b's relation is still to come. Only a is
  // evaluated; as b then keeps its 0, c has no reason to be asked.
  CountingSum::beforeNext = [&] { RemoveObject(std::exchange(doomed, {})); };
  x->Valuate(1.0);
  EXPECT_EQ(CountingSum::evaluations, 1);
  EXPECT_EQ(a->AsReal(), 1.0);
  EXPECT_EQ(b->AsReal(), 0.0);
  x->Valuate(2.0);
  EXPECT_EQ(CountingSum::evaluations, 2);
  EXPECT_EQ(c->AsReal(), 0.0);
}

// A wave that has been before knows what each relation reads and writes, until the structure
// changes: here an earlier evaluation of the same wave changes it.
TEST_F(Knowledge, ARelationThatAnEvaluationRewiresReadsAndWritesWhereItNowPoints) {
  const auto x = Real(), y = Real(10.0), z = Real(100.0), moved = Real();
  const auto a = CountedSum({x});
  const auto b = CountedSum({a, y});
  const ZEMIKvoRelation_var relation = b->Valuator();
  // This first wave makes the relations known, so that the two below meet a structure learned
  // earlier.
  x->Valuate(1.0);
  // Swaps an input while the wave is under way: b becomes 2 + 100, not 2 + 10.
  CountingSum::beforeNext = [&] { relation->Replace(y, z); };
  x->Valuate(2.0);
  EXPECT_EQ(b->AsReal(), 102.0);
  // Now the output is swapped: the sum of 3 and 100 goes to the new parameter, and b keeps the 102
  // of the wave before.
  CountingSum::beforeNext = [&] { relation->Replace(b, moved); };
  x->Valuate(3.0);
  EXPECT_EQ(b->AsReal(), 102.0);
  EXPECT_EQ(moved->AsReal(), 103.0);
}

TEST_F(Knowledge, HeldChangesSettleTogetherBeforeSubscribersAreTold) {
  // The callbacks capture nothing, so what they record goes into a static.
  static std::vector<double> seen;
  const auto a = Real(), b = Real();
  const auto sum = CountedSum({a, b});
  // A callback is handed the listener, not the parameter that changed. Here the listener is the
  // sum, which reads 3 because the wave has settled before anyone is told.
  a->Subscribe(sum, [](ZEMBaseUnknown& it) { seen.push_back(As<ZEMIKvoParm>(&it)->AsReal()); });
  CountingSum::evaluations = 0;
  Propagation::Hold([&] {
    a->Valuate(1.0);
    b->Valuate(2.0);
  });
  // The same value again: neither an evaluation nor a call may follow, so both counts stay at one.
  a->Valuate(1.0);
  EXPECT_EQ(CountingSum::evaluations, 1);
  EXPECT_THAT(seen, ElementsAre(3));
}

TEST_F(Knowledge, NoSubscriberIsToldOfAFeatureThatAnEarlierListenerRemoved) {
  static std::vector<std::string> told;
  static ZEMSpecObject_var doomed;
  const auto first = store.Add(), second = store.Add(), listener = store.Add();
  doomed = second;
  ZEMKvo_GetParm(*first, kSize)->Subscribe(listener, [](ZEMBaseUnknown&) {
    told.push_back("first");
    RemoveObject(std::exchange(doomed, {}));
  });
  ZEMKvo_GetParm(*second, kSize)->Subscribe(listener, [](ZEMBaseUnknown&) {
    told.push_back("second");
  });
  // Holding puts both changes into one round of telling, so the second is still waiting when the
  // first listener removes its feature.
  Propagation::Hold([&] {
    first->SetInteger(kSize, 1);
    second->SetInteger(kSize, 1);
  });
  EXPECT_THAT(told, ElementsAre("first"));
  EXPECT_FALSE(IsAlive(second));
}

// The second wave tells the outputs' parameters as the first found them.
TEST_F(Knowledge, NoSubscriberIsToldOfAnOutputWhoseFeatureAnEarlierListenerRemoved) {
  static std::vector<std::string> told;
  static ZEMSpecObject_var doomed;
  const auto x = Real();
  const auto first = store.Add(), second = store.Add(), listener = store.Add();
  for (const ZEMSpecObject_var& feature : {first, second}) {
    factory->CreateFormula({}, {}, {}, ZEMKvo_GetParm(*feature, kSize), {x}, "a1", nullptr)
        ->Activate();
  }
  ZEMKvo_GetParm(*first, kSize)->Subscribe(listener, [](ZEMBaseUnknown&) {
    told.push_back("first");
    // Empty during the first wave, so that wave tells both. The removal happens in the second,
    // which is expected to stop before the removed output.
    if (doomed) RemoveObject(std::exchange(doomed, {}));
  });
  ZEMKvo_GetParm(*second, kSize)->Subscribe(listener, [](ZEMBaseUnknown&) {
    told.push_back("second");
  });
  x->Valuate(1.0);
  EXPECT_THAT(told, ElementsAre("first", "second"));
  told.clear();
  doomed = second;
  x->Valuate(2.0);
  EXPECT_THAT(told, ElementsAre("first"));
  EXPECT_FALSE(IsAlive(second));
}

TEST_F(Knowledge, SubscribersAreToldInTheirOrderOnceEachAndThroughTheFaceThatTheyGave) {
  static std::vector<std::string> told;
  static const ZEMBaseUnknown* expectedFace;
  const auto byName = [](ZEMBaseUnknown& it) {
    told.emplace_back(FeatureOf(&it).GetName().view());
  };
  const auto time = Real();
  const auto first = store.Add(), second = store.Add(), fourth = store.Add();
  first->SetName("first");
  second->SetName("second");
  fourth->SetName("fourth");
  // A literal's parameter is an extension of its own: not the object that the handle compares.
  expectedFace = time.get();
  // Makes sure that the two pointers differ, since otherwise the comparison in the callback below
  // could not tell one face from the other.
  ASSERT_NE(expectedFace, time.GetImpl());
  time->Subscribe(first, byName);
  time->Subscribe(second, byName);
  // Subscribing a second time adds no second call and keeps the first place in the order.
  time->Subscribe(first, byName);
  time->SubscribeThrough(*time, [](ZEMBaseUnknown& it) {
    told.push_back(&it == expectedFace ? "itself, through its face" : "itself, through another");
  });
  time->Valuate(1.0);
  EXPECT_THAT(told, ElementsAre("first", "second", "itself, through its face"));

  told.clear();
  RemoveObject(first);
  time->Subscribe(fourth, byName);
  // The second listener stays ahead of the newly added fourth, although it subscribes again after
  // it.
  time->Subscribe(second, byName);
  time->Valuate(2.0);
  EXPECT_THAT(told, ElementsAre("second", "itself, through its face", "fourth"));
}

TEST_F(Knowledge, AFeatureThatAnEarlierListenerRemovedIsNotToldOfItsOwnValue) {
  static std::vector<std::string> told;
  static ZEMSpecObject_var doomed;
  const auto feature = store.Add(), listener = store.Add();
  doomed = feature;
  const ZEMIKvoParm_var size = ZEMKvo_GetParm(*feature, kSize);
  // Subscribed before the feature itself, so by the feature's turn the removal has already
  // happened.
  size->Subscribe(listener, [](ZEMBaseUnknown&) {
    told.push_back("listener");
    RemoveObject(std::exchange(doomed, {}));
  });
  size->Subscribe(feature, [](ZEMBaseUnknown&) { told.push_back("the feature"); });
  feature->SetInteger(kSize, 1);
  EXPECT_THAT(told, ElementsAre("listener"));
}

TEST_F(Knowledge, ACycleEnds) {
  const auto a = Real();
  const auto b = Formula({a}, "a1 + 1");
  factory->CreateFormula({}, {}, {}, a, {b}, "a1 + 1", nullptr)->Activate();
  // The wave passes each formula once: b becomes 11, a becomes 12, and the new a does not start
  // another round.
  a->Valuate(10.0);
  EXPECT_EQ(b->AsReal(), 11);
  EXPECT_EQ(a->AsReal(), 12);
}

TEST_F(Knowledge, AFormulaStillFollowsAfterALoad) {
  const TemporaryDirectory directory;
  Formula({Real(1, "input")}, "3 * a1", "output");
  ASSERT_EQ(store.SaveAs(directory.Path("a.ZEMProduct")), S_OK);
  // Closed before loading, so the parameters found by name below come from the saved file. The
  // relation has to come back active and wired for 4 to give 12.
  store.Close();
  const Store loaded(directory.Path("a.ZEMProduct"));
  ZEMIKvoParm_var(loaded.Find("input"))->Valuate(4.0);
  EXPECT_EQ(ZEMIKvoParm_var(loaded.Find("output"))->AsReal(), 12);
}

}  // namespace
}  // namespace test
}  // namespace zenthra
