#include "tables/b51/adjustment_time.h"

#include "lookup/tables.h"

namespace pacewell {
namespace {

// Each model's own intervals, beside the common ones. The times are in b51/adjustment_time.h.
// Only M31 and M41 have the long adjustment: the other four models have six intervals, not seven.
constexpr b51::AdjustmentRow kM31M41[] = {{62, b51::kShortAdjustment}, {42, b51::kLongAdjustment}};
constexpr b51::AdjustmentRow kM32M42[] = {{62, b51::kShortAdjustment}};
constexpr b51::AdjustmentRow kM33M43[] = {{86, b51::kShortAdjustment}};

}  // namespace

const TwoLevelIntTable adjustmentTimeTable_B51LMN_M31 = b51::makeAdjustmentTimeTable(kM31M41);
const TwoLevelIntTable adjustmentTimeTable_B51LMN_M32 = b51::makeAdjustmentTimeTable(kM32M42);
const TwoLevelIntTable adjustmentTimeTable_B51LMN_M33 = b51::makeAdjustmentTimeTable(kM33M43);
const TwoLevelIntTable adjustmentTimeTable_B51UVW_M41 = b51::makeAdjustmentTimeTable(kM31M41);
const TwoLevelIntTable adjustmentTimeTable_B51UVW_M42 = b51::makeAdjustmentTimeTable(kM32M42);
const TwoLevelIntTable adjustmentTimeTable_B51UVW_M43 = b51::makeAdjustmentTimeTable(kM33M43);

}  // namespace pacewell
