#ifndef PACEWELL_TABLES_B57_PROCESSING_SPEEDS_H
#define PACEWELL_TABLES_B57_PROCESSING_SPEEDS_H

#include "lookup/types.h"

namespace pacewell::b57 {

// The engine has only one.
inline constexpr ProcessingSpeed kProcessingSpeed = 464;

}  // namespace pacewell::b57

#endif  // PACEWELL_TABLES_B57_PROCESSING_SPEEDS_H
