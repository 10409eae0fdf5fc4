// The families of logical node that the wiring of products tells apart.

#pragma once

#include <algorithm>
#include <initializer_list>

#include "foundation/ZEMQPFStrings.h"
#include "platform/runtime/Handle.h"

namespace zenthra {

inline bool IsOneOf(ObjectRef activity, std::initializer_list<const char*> types) {
  return std::ranges::any_of(types,
                             [activity](const char* type) { return IsExactly(activity, type); });
}

/// A junction passes control on, but holds no products.
inline bool IsJunction(ObjectRef activity) {
  return IsOneOf(activity, {ZEMQPFStrings::OrIn, ZEMQPFStrings::AndIn, ZEMQPFStrings::AndOut,
                            ZEMQPFStrings::Switch});
}

inline bool CanReceiveProducts(ObjectRef activity) {
  return activity && !IsJunction(activity) &&
         !IsOneOf(activity, {ZEMQPFStrings::Start, ZEMQPFStrings::Feeder});
}

}  // namespace zenthra
