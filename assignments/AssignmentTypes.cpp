/*
 * Translates between assignment types and their stored form, using one table for both directions.
 * OperatorOf goes from type to text, and ReadAssignmentType reads text and flag back into a type.
 */
#include "assignments/AssignmentTypes.h"

namespace zenthra {
namespace {

// Plain and FirstUse are left out on purpose of the lookup: both have the empty text, and only the
// flag tells them apart.
constexpr struct {
  ZEMQPFAssignmentType type;
  const char* text;
} kOperators[] = {
    {ZEMIQPFItemMgt::Subtraction, "subtraction"},
    {ZEMIQPFItemMgt::Attach, "attach"},
    {ZEMIQPFItemMgt::Detach, "detach"},
    {ZEMIQPFItemMgt::Partial, "partial"},
    {ZEMIQPFItemMgt::Complete, "complete"},
    {ZEMIQPFItemMgt::Viewpoint, "LXTViewpoint"},
    {ZEMIQPFItemMgt::Visualization, "LXTVisualization"},
};

}  // namespace

const char* OperatorOf(ZEMQPFAssignmentType type) {
  for (const auto& known : kOperators) {
    if (known.type == type) return known.text;
  }
  return "";
}

ZEMUnicodeString ReadOperator(ZEMIQPFActivitySpecification& specification) {
  ZEMUnicodeString text;
  specification.GetOperator(text);
  return text;
}

bool ReadFirstUse(ZEMIQPFActivitySpecification& specification) {
  bool firstUse = false;
  specification.GetIsItemFirstUse(&firstUse);
  return firstUse;
}

std::optional<ZEMQPFAssignmentType> ReadAssignmentType(
    ZEMIQPFActivitySpecification& specification) {
  const bool firstUse = ReadFirstUse(specification);
  const ZEMUnicodeString text = ReadOperator(specification);
  // The flag counts only here. With the text "attach" the result is Attach, whether the flag is
  // set or not.
  if (text.empty()) return firstUse ? ZEMIQPFItemMgt::FirstUse : ZEMIQPFItemMgt::Plain;
  for (const auto& known : kOperators) {
    if (text == known.text) return known.type;
  }
  return std::nullopt;
}

}  // namespace zenthra
