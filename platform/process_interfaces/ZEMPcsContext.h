// The sides of a process document that can be exported into product documents.

#pragma once

#include <cstdint>

namespace zenthra {

enum class ZEMPcsContext : std::int32_t {
  NotSet = 0,
  PPR = 1,  ///< The products, the resources, and a third document over both.
  Products = 2,
  Resources = 3,
  MBOM = 4,
};

}  // namespace zenthra
