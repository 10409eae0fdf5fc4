#include "platform/knowledge/Expression.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <unordered_map>

#include "platform/runtime/Immortal.h"
#include "platform/runtime/ScopeExit.h"

namespace zenthra {

/// Parses by recursive descent into steps. After the first fault it only runs out.
class ExpressionCompiler {
 public:
  explicit ExpressionCompiler(std::string_view body) : _rest(body) {}

  std::optional<CompiledExpression> Run() && {
    Conditional();
    SkipBlanks();
    if (_failed || !_rest.empty()) return std::nullopt;
    return std::move(_compiled);
  }

 private:
  using Operation = CompiledExpression::Operation;

  /// How deep parentheses and conditionals may nest. The body itself is one level more.
  static constexpr int kMaxNesting = 100;

  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  static bool IsWordCharacter(char c) {
    return IsDigit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  }

  void Fail() {
    _failed = true;
    _rest = {};
  }

  void SkipBlanks() {
    _rest.remove_prefix(std::min(_rest.find_first_not_of(" \t\r\n"), _rest.size()));
  }

  bool Accept(std::string_view token) {
    SkipBlanks();
    if (!_rest.starts_with(token)) return false;
    const bool goesOn = _rest.size() > token.size() && IsWordCharacter(_rest[token.size()]);
    if (goesOn && IsWordCharacter(token.back())) return false;
    _rest.remove_prefix(token.size());
    return true;
  }

  void Expect(std::string_view token) {
    if (!Accept(token)) Fail();
  }

  template <class Number>
  Number TakeNumber() {
    Number number{};
    const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
    _rest.remove_prefix(end - _rest.data());
    if (error != std::errc() || (!_rest.empty() && IsWordCharacter(_rest.front()))) Fail();
    return number;
  }

  /// Keeps track of how many operands the steps leave, so that evaluation knows how many it needs.
  void Emit(Operation operation, std::size_t operand = 0) {
    _compiled._steps.push_back({operation, operand});
    switch (operation) {
      case Operation::kInput:
      case Operation::kConstant:
        ++_operands;
        break;
      case Operation::kIsNumber:
      case Operation::kNegate:
      case Operation::kIsTruth:
      case Operation::kNot:
        break;
      case Operation::kChoose:
        _operands -= 2;
        break;
      default:
        --_operands;
    }
    _compiled._depth = std::max(_compiled._depth, _operands);
  }

  void Constant(ExpressionValue value) {
    _compiled._constants.push_back(std::move(value));
    Emit(Operation::kConstant, _compiled._constants.size() - 1);
  }

  void Conditional() {
    const ScopedValue deeper(_nesting, _nesting + 1);
    if (_nesting > kMaxNesting + 1) return Fail();
    if (!Accept("if")) return Disjunction();
    Conditional();
    Expect("then");
    Conditional();
    Expect("else");
    Conditional();
    Emit(Operation::kChoose);
  }

  void Disjunction() {
    Conjunction();
    while (Accept("or")) {
      Conjunction();
      Emit(Operation::kOr);
    }
  }

  void Conjunction() {
    Negation();
    while (Accept("and")) {
      Negation();
      Emit(Operation::kAnd);
    }
  }

  void Negation() {
    int count = 0;
    while (Accept("not")) ++count;
    Comparison();
    if (count > 0) Emit(count % 2 == 1 ? Operation::kNot : Operation::kIsTruth);
  }

  void Comparison() {
    static constexpr std::pair<std::string_view, Operation> kComparators[] = {
        {"==", Operation::kEqual},       {"!=", Operation::kDifferent},
        {"<=", Operation::kLessOrEqual}, {">=", Operation::kGreaterOrEqual},
        {"<", Operation::kLess},         {">", Operation::kGreater}};
    Sum();
    for (const auto& [comparator, operation] : kComparators) {
      if (!Accept(comparator)) continue;
      Sum();
      return Emit(operation);
    }
  }

  void Sum() {
    Product();
    for (bool adds; (adds = Accept("+")) || Accept("-");) {
      Product();
      Emit(adds ? Operation::kAdd : Operation::kSubtract);
    }
  }

  void Product() {
    Signed();
    for (bool multiplies; (multiplies = Accept("*")) || Accept("/");) {
      Signed();
      Emit(multiplies ? Operation::kMultiply : Operation::kDivide);
    }
  }

  void Signed() {
    int count = 0;
    while (Accept("-")) ++count;
    Primary();
    if (count > 0) Emit(count % 2 == 1 ? Operation::kNegate : Operation::kIsNumber);
  }

  void Primary() {
    if (_rest.size() > 1 && _rest[0] == 'a' && IsDigit(_rest[1])) return Input();
    if (!_rest.empty() && IsDigit(_rest.front())) return Constant(TakeNumber<double>());
    if (Accept("true")) return Constant(true);
    if (Accept("false")) return Constant(false);
    if (Accept("\"")) return Text();
    if (!Accept("(")) return Fail();
    Conditional();
    Expect(")");
  }

  void Text() {
    const std::size_t end = _rest.find('"');
    if (end == std::string_view::npos) return Fail();
    Constant(ZEMUnicodeString(_rest.substr(0, end)));
    _rest.remove_prefix(end + 1);
  }

  void Input() {
    _rest.remove_prefix(1);
    Emit(Operation::kInput, TakeNumber<std::size_t>());
  }

  std::string_view _rest;
  CompiledExpression _compiled;
  std::size_t _operands = 0;
  int _nesting = 0;
  bool _failed = false;
};

namespace {

/// The operands of a running expression. Most bodies need a few, which then need no allocation.
class Operands {
 public:
  explicit Operands(std::size_t depth) {
    if (depth > kFew) _many.resize(depth);
    _base = depth > kFew ? _many.data() : _few.data();
  }

  void Push(ExpressionValue value) { _base[_size++] = std::move(value); }
  ExpressionValue Pop() { return std::move(_base[--_size]); }
  ExpressionValue& Top() { return _base[_size - 1]; }

 private:
  static constexpr std::size_t kFew = 4;

  std::array<ExpressionValue, kFew> _few;
  std::vector<ExpressionValue> _many;
  ExpressionValue* _base;
  std::size_t _size = 0;
};

std::optional<ExpressionValue> FromInput(const ZEMSpecObject::Scalar& input) {
  if (const auto* real = std::get_if<double>(&input)) return *real;
  if (const auto* integer = std::get_if<int>(&input)) return static_cast<double>(*integer);
  if (const auto* text = std::get_if<ZEMUnicodeString>(&input)) return *text;
  return std::nullopt;
}

struct BodyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view body) const {
    return std::hash<std::string_view>()(body);
  }
};

}  // namespace

std::optional<CompiledExpression> CompiledExpression::Compile(std::string_view body) {
  return ExpressionCompiler(body).Run();
}

const CompiledExpression* CompiledExpression::Cached(const ZEMUnicodeString& body) {
  // Bodies come from users as well, so the cache is emptied rather than let grow without bound.
  constexpr std::size_t kMaxBodies = 1024;
  using Cache =
      std::unordered_map<std::string, std::optional<CompiledExpression>, BodyHash, std::equal_to<>>;
  // The bodies found last, with what the cache holds for them. The relations of a model share the
  // texts of their few bodies, and a text that is one of these is known without hashing it.
  struct Found {
    ZEMUnicodeString body;
    const std::optional<CompiledExpression>* compiled = nullptr;
  };
  static Immortal<Cache> cache;
  static Immortal<std::array<Found, 4>> recent;
  static std::size_t next = 0;
  const auto result = [](const std::optional<CompiledExpression>& compiled) {
    return compiled ? &*compiled : nullptr;
  };
  for (const Found& each : *recent) {
    if (each.compiled && each.body == body) return result(*each.compiled);
  }
  auto found = cache->find(body.view());
  if (found == cache->end()) {
    if (cache->size() >= kMaxBodies) {
      cache->clear();
      recent->fill({});
    }
    found = cache->emplace(body.view(), Compile(body)).first;
  }
  (*recent)[next++ % recent->size()] = {body, &found->second};
  return result(found->second);
}

std::optional<ExpressionValue> CompiledExpression::Evaluate(
    std::span<const ZEMSpecObject::Scalar> inputs) const {
  Operands operands(_depth);
  for (const Step& step : _steps) {
    switch (step.operation) {
      case Operation::kInput: {
        if (step.operand < 1 || step.operand > inputs.size()) return std::nullopt;
        std::optional<ExpressionValue> input = FromInput(inputs[step.operand - 1]);
        if (!input) return std::nullopt;
        operands.Push(std::move(*input));
        break;
      }
      case Operation::kConstant:
        operands.Push(_constants[step.operand]);
        break;
      case Operation::kIsNumber:
      case Operation::kNegate: {
        auto* number = std::get_if<double>(&operands.Top());
        if (!number) return std::nullopt;
        if (step.operation == Operation::kNegate) *number *= -1;
        break;
      }
      case Operation::kIsTruth:
      case Operation::kNot: {
        auto* truth = std::get_if<bool>(&operands.Top());
        if (!truth) return std::nullopt;
        if (step.operation == Operation::kNot) *truth = !*truth;
        break;
      }
      case Operation::kAdd:
      case Operation::kSubtract:
      case Operation::kMultiply:
      case Operation::kDivide: {
        const ExpressionValue right = operands.Pop();
        auto* left = std::get_if<double>(&operands.Top());
        const auto* number = std::get_if<double>(&right);
        if (!left || !number) return std::nullopt;
        if (step.operation == Operation::kAdd) *left = *left + *number;
        if (step.operation == Operation::kSubtract) *left = *left + -*number;
        if (step.operation == Operation::kMultiply) *left = *left * *number;
        if (step.operation == Operation::kDivide) *left = *left / *number;
        break;
      }
      case Operation::kAnd:
      case Operation::kOr: {
        const ExpressionValue right = operands.Pop();
        auto* left = std::get_if<bool>(&operands.Top());
        const auto* truth = std::get_if<bool>(&right);
        if (!left || !truth) return std::nullopt;
        *left = step.operation == Operation::kAnd ? *left && *truth : *left || *truth;
        break;
      }
      case Operation::kChoose: {
        ExpressionValue whenFalse = operands.Pop();
        ExpressionValue whenTrue = operands.Pop();
        const auto* condition = std::get_if<bool>(&operands.Top());
        if (!condition || whenTrue.index() != whenFalse.index()) return std::nullopt;
        operands.Top() = *condition ? std::move(whenTrue) : std::move(whenFalse);
        break;
      }
      default: {
        const ExpressionValue right = operands.Pop();
        ExpressionValue& left = operands.Top();
        if (left.index() != right.index()) return std::nullopt;
        const Operation comparison = step.operation;
        bool holds;
        if (comparison == Operation::kDifferent) {
          holds = left != right;
        } else if (left == right) {
          holds = comparison != Operation::kLess && comparison != Operation::kGreater;
        } else {
          const bool less = comparison == Operation::kLess || comparison == Operation::kLessOrEqual;
          holds = comparison != Operation::kEqual && (less ? left < right : right < left);
        }
        left = holds;
      }
    }
  }
  return operands.Pop();
}

std::optional<ExpressionValue> EvaluateExpression(std::string_view body,
                                                  std::span<const ZEMSpecObject::Scalar> inputs) {
  const std::optional<CompiledExpression> compiled = CompiledExpression::Compile(body);
  return compiled ? compiled->Evaluate(inputs) : std::nullopt;
}

}  // namespace zenthra
