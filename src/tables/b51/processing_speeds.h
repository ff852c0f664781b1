#ifndef PACEWELL_TABLES_B51_PROCESSING_SPEEDS_H
#define PACEWELL_TABLES_B51_PROCESSING_SPEEDS_H

#include <cstddef>
#include <iterator>

#include "lookup/types.h"

namespace pacewell::b51 {

// In the order of the columns of every B51 grid that has a column per speed.
inline constexpr ProcessingSpeed kProcessingSpeeds[] = {174, 248, 348};
inline constexpr std::size_t kSpeedCount = std::size(kProcessingSpeeds);

}  // namespace pacewell::b51

#endif  // PACEWELL_TABLES_B51_PROCESSING_SPEEDS_H
