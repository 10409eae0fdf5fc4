// The language of formulas, checks and rules. docs/expressions.md describes it.

#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "platform/features/ZEMSpecObject.h"

namespace zenthra {

using ExpressionValue = std::variant<bool, double, ZEMUnicodeString>;

/// The value of `body`, in which a1, a2 and so on stand for the inputs. None when it does not
/// parse, names an input that is not there, or mixes types. Every branch is checked, so whether a
/// body is valid depends on the types of the inputs and not on their values.
ZEM_EXPORT std::optional<ExpressionValue> EvaluateExpression(
    std::string_view body, std::span<const ZEMSpecObject::Scalar> inputs);

}  // namespace zenthra
