// The LMN and UVW lines' adjustment times. They equal the base line's today, but these are two timing
// sheets: keep them apart, so that a correction to one leaves the other alone.

#include "lookup/tables.h"
#include "tables/b51_adjustment_grid.h"

namespace pacewell {
namespace {

// Adjustment time of all six models by interval (rows) and processing speed (columns).
// At speed 248, the adjustment with interval 4000 costs 103000.
// clang-format off
constexpr b51::AdjustmentRow kCommon[] = {
    // interval    174     248    348
    { 150,     {  1460,   1460,  1460}},
    { 200,     {  2150,   1630,  1290}},
    { 400,     {  4500,   3200,  2500}},
    {1000,     { 16000,  16000, 16000}},
    {4000,     {110000, 103000, 98000}},
};

// Two more adjustments, whose interval depends on the model.
//                                                   174   248   348
constexpr b51::AdjustmentTimes kShortAdjustment = { 4000, 3300, 2800};
constexpr b51::AdjustmentTimes kLongAdjustment  = {11300, 8100, 5900};
// clang-format on

// Each model's own intervals, beside the common ones.
// Only M31 and M41 have the long adjustment: the other four models have six intervals, not seven.
constexpr b51::AdjustmentRow kM31M41[] = {{62, kShortAdjustment}, {42, kLongAdjustment}};
constexpr b51::AdjustmentRow kM32M42[] = {{62, kShortAdjustment}};
constexpr b51::AdjustmentRow kM33M43[] = {{86, kShortAdjustment}};

}  // namespace

const TwoLevelIntTable adjustmentTimeTable_B51LMN_M31 = b51::makeAdjustmentTimeTable(kCommon, kM31M41);
const TwoLevelIntTable adjustmentTimeTable_B51LMN_M32 = b51::makeAdjustmentTimeTable(kCommon, kM32M42);
const TwoLevelIntTable adjustmentTimeTable_B51LMN_M33 = b51::makeAdjustmentTimeTable(kCommon, kM33M43);
const TwoLevelIntTable adjustmentTimeTable_B51UVW_M41 = b51::makeAdjustmentTimeTable(kCommon, kM31M41);
const TwoLevelIntTable adjustmentTimeTable_B51UVW_M42 = b51::makeAdjustmentTimeTable(kCommon, kM32M42);
const TwoLevelIntTable adjustmentTimeTable_B51UVW_M43 = b51::makeAdjustmentTimeTable(kCommon, kM33M43);

}  // namespace pacewell
