#include "lookup/tables.h"
#include "tables/b57/processing_speeds.h"

namespace pacewell {
namespace {

// The one adjustment of both models.
constexpr AdjustmentInterval kInterval = 6500;
constexpr int kTime = 84000;

}  // namespace

const TwoLevelIntTable adjustmentTimeTable_B57_M51 = {{b57::kProcessingSpeed, {{kInterval, kTime}}}};
const TwoLevelIntTable adjustmentTimeTable_B57_M52 = {{b57::kProcessingSpeed, {{kInterval, kTime}}}};

}  // namespace pacewell
