#include "tables/b51/adjustment_time.h"

#include "lookup/tables.h"

namespace pacewell {
namespace {

// Each model's own intervals, beside the common ones. The times are in adjustment_time.h.
// On M21, the adjustment with interval 42 costs the times of kLongAdjustment.
constexpr b51::AdjustmentRow kM21[] = {{50, b51::kShortAdjustment}, {42, b51::kLongAdjustment}};
constexpr b51::AdjustmentRow kM22[] = {{50, b51::kShortAdjustment}, {62, b51::kLongAdjustment}};
constexpr b51::AdjustmentRow kM23[] = {{50, b51::kShortAdjustment}, {82, b51::kLongAdjustment}};

}  // namespace

const TwoLevelIntTable adjustmentTimeTable_B51_M21 = b51::makeAdjustmentTimeTable(kM21);
const TwoLevelIntTable adjustmentTimeTable_B51_M22 = b51::makeAdjustmentTimeTable(kM22);
const TwoLevelIntTable adjustmentTimeTable_B51_M23 = b51::makeAdjustmentTimeTable(kM23);

}  // namespace pacewell
