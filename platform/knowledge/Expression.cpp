#include "platform/knowledge/Expression.h"

#include <charconv>

#include "platform/runtime/ScopeExit.h"

namespace zenthra {
namespace {

/// Evaluates while it parses, by recursive descent. After the first fault it only runs out.
class Interpreter {
 public:
  Interpreter(std::string_view body, std::span<const ZEMSpecObject::Scalar> inputs)
      : _rest(body), _inputs(inputs) {}

  std::optional<ExpressionValue> Run() {
    ExpressionValue value = Conditional();
    SkipBlanks();
    if (_failed || !_rest.empty()) return std::nullopt;
    return value;
  }

 private:
  static constexpr int kMaxNesting = 100;

  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  static bool IsWordCharacter(char c) {
    return IsDigit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  }

  ExpressionValue Fail() {
    _failed = true;
    _rest = {};
    return false;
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

  template <class T>
  T Typed(const ExpressionValue& value) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    Fail();
    return T();
  }

  template <class Number>
  Number TakeNumber() {
    Number number{};
    const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
    _rest.remove_prefix(end - _rest.data());
    if (error != std::errc() || (!_rest.empty() && IsWordCharacter(_rest.front()))) Fail();
    return number;
  }

  ExpressionValue Conditional() {
    const ScopedValue deeper(_nesting, _nesting + 1);
    if (_nesting > kMaxNesting) return Fail();
    if (!Accept("if")) return Disjunction();
    const bool condition = Typed<bool>(Conditional());
    Expect("then");
    const ExpressionValue whenTrue = Conditional();
    Expect("else");
    const ExpressionValue whenFalse = Conditional();
    if (whenTrue.index() != whenFalse.index()) return Fail();
    return condition ? whenTrue : whenFalse;
  }

  ExpressionValue Disjunction() {
    ExpressionValue value = Conjunction();
    while (Accept("or")) {
      const bool right = Typed<bool>(Conjunction());
      value = Typed<bool>(value) || right;
    }
    return value;
  }

  ExpressionValue Conjunction() {
    ExpressionValue value = Negation();
    while (Accept("and")) {
      const bool right = Typed<bool>(Negation());
      value = Typed<bool>(value) && right;
    }
    return value;
  }

  ExpressionValue Negation() {
    int count = 0;
    while (Accept("not")) ++count;
    ExpressionValue value = Comparison();
    if (count == 0) return value;
    return Typed<bool>(value) != (count % 2 == 1);
  }

  ExpressionValue Comparison() {
    const ExpressionValue left = Sum();
    for (const std::string_view comparator : {"==", "!=", "<=", ">=", "<", ">"}) {
      if (!Accept(comparator)) continue;
      const ExpressionValue right = Sum();
      if (left.index() != right.index()) return Fail();
      if (comparator == "!=") return left != right;
      if (left == right) return comparator.size() == 2;
      return comparator != "==" && (comparator.front() == '<' ? left < right : right < left);
    }
    return left;
  }

  ExpressionValue Sum() {
    ExpressionValue value = Product();
    for (bool adds; (adds = Accept("+")) || Accept("-");) {
      const double right = Typed<double>(Product());
      value = Typed<double>(value) + (adds ? right : -right);
    }
    return value;
  }

  ExpressionValue Product() {
    ExpressionValue value = Signed();
    for (bool multiplies; (multiplies = Accept("*")) || Accept("/");) {
      const double right = Typed<double>(Signed());
      value = multiplies ? Typed<double>(value) * right : Typed<double>(value) / right;
    }
    return value;
  }

  ExpressionValue Signed() {
    int count = 0;
    while (Accept("-")) ++count;
    ExpressionValue value = Primary();
    if (count == 0) return value;
    return Typed<double>(value) * (count % 2 == 1 ? -1 : 1);
  }

  ExpressionValue Primary() {
    if (_rest.size() > 1 && _rest[0] == 'a' && IsDigit(_rest[1])) return Input();
    if (!_rest.empty() && IsDigit(_rest.front())) return TakeNumber<double>();
    if (Accept("true")) return true;
    if (Accept("false")) return false;
    if (Accept("\"")) return Text();
    if (!Accept("(")) return Fail();
    ExpressionValue value = Conditional();
    Expect(")");
    return value;
  }

  ExpressionValue Text() {
    const std::size_t end = _rest.find('"');
    if (end == std::string_view::npos) return Fail();
    ZEMUnicodeString text = _rest.substr(0, end);
    _rest.remove_prefix(end + 1);
    return text;
  }

  ExpressionValue Input() {
    _rest.remove_prefix(1);
    const auto position = TakeNumber<std::size_t>();
    if (position < 1 || position > _inputs.size()) return Fail();
    const ZEMSpecObject::Scalar& input = _inputs[position - 1];
    if (const auto* real = std::get_if<double>(&input)) return *real;
    if (const auto* integer = std::get_if<int>(&input)) return static_cast<double>(*integer);
    if (const auto* text = std::get_if<ZEMUnicodeString>(&input)) return *text;
    return Fail();
  }

  std::string_view _rest;
  std::span<const ZEMSpecObject::Scalar> _inputs;
  int _nesting = 0;
  bool _failed = false;
};

}  // namespace

std::optional<ExpressionValue> EvaluateExpression(std::string_view body,
                                                  std::span<const ZEMSpecObject::Scalar> inputs) {
  return Interpreter(body, inputs).Run();
}

}  // namespace zenthra
