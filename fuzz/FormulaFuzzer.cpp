// Evaluates what a formula, a check or a switch rule may say. Whether a body is valid, and the type
// of its value, depend on the types of the inputs and never on their values.

#include <cstdint>

#include "fuzz/Fuzzing.h"
#include "platform/knowledge/Expression.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zenthra;
  using Scalar = ZEMSpecObject::Scalar;
  static const Scalar inputs[] = {2.5, 4, ZEMUnicodeString("Start"), ZEMUnicodeString(), Scalar()};
  static const Scalar others[] = {0.0, -1, ZEMUnicodeString(), ZEMUnicodeString("\"or\""),
                                  Scalar()};

  const std::string_view body = fuzz::AsText(data, size);
  const auto value = EvaluateExpression(body, inputs);
  const auto other = EvaluateExpression(body, others);
  fuzz::Require(value.has_value() == other.has_value(), "validity does not depend on values");
  fuzz::Require(!value || (other && value->index() == other->index()),
                "the type does not depend on values");
  return 0;
}
