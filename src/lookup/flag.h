#ifndef PACEWELL_LOOKUP_FLAG_H
#define PACEWELL_LOOKUP_FLAG_H

#include "pacewell.h"

namespace pacewell {

static_assert(sizeof(PacewellFlag) == 4, "compile the library with PACEWELL_BUILDING_LIBRARY defined");

// A flag arrives as a 32-bit word, of which only the lowest byte counts.
constexpr bool isSet(PacewellFlag flag) {
  return (flag & 0xFFU) != 0;
}

}  // namespace pacewell

#endif  // PACEWELL_LOOKUP_FLAG_H
