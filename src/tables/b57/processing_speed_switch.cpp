#include "lookup/tables.h"
#include "tables/b57/processing_speeds.h"

namespace pacewell {

// Switch time by processing speed A and B: the only pair costs nothing.
const TwoLevelIntTable processingSpeedSwitchTable_B57 = {
    {b57::kProcessingSpeed, {{b57::kProcessingSpeed, 0}}},
};

}  // namespace pacewell
