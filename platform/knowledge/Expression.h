// The language of formulas, checks and rules. docs/expressions.md describes it.

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/features/ZEMSpecObject.h"

namespace zenthra {

using ExpressionValue = std::variant<bool, double, ZEMUnicodeString>;

/// A body, parsed once to be evaluated many times. In a body, a1, a2 and so on stand for the
/// inputs.
class ZEM_EXPORT CompiledExpression {
 public:
  /// None when `body` does not parse.
  static std::optional<CompiledExpression> Compile(std::string_view body);

  /// The compiled form of `body`, or null when it does not parse. Relations share a few bodies,
  /// which are kept once parsed. Valid until the next call.
  static const CompiledExpression* Cached(const ZEMUnicodeString& body);

  /// None when the body names an input that is not there, or mixes types. Every branch is checked,
  /// so whether a body is valid depends on the types of the inputs and not on their values.
  std::optional<ExpressionValue> Evaluate(std::span<const ZEMSpecObject::Scalar> inputs) const;

 private:
  friend class ExpressionCompiler;

  enum class Operation : std::uint8_t {
    kInput,
    kConstant,
    kIsNumber,
    kNegate,
    kIsTruth,
    kNot,
    kAdd,
    kSubtract,
    kMultiply,
    kDivide,
    kAnd,
    kOr,
    kEqual,
    kDifferent,
    kLess,
    kLessOrEqual,
    kGreater,
    kGreaterOrEqual,
    kChoose,
  };

  /// Postfix: each step takes its operands from a stack and leaves its result there.
  struct Step {
    Operation operation;
    /// The position of an input, from 1, or the index of a constant.
    std::size_t operand = 0;
  };

  std::vector<Step> _steps;
  std::vector<ExpressionValue> _constants;
  std::size_t _depth = 0;
};

/// The value of `body` for these inputs; none when it does not parse, or as Evaluate says.
ZEM_EXPORT std::optional<ExpressionValue> EvaluateExpression(
    std::string_view body, std::span<const ZEMSpecObject::Scalar> inputs);

}  // namespace zenthra
