// The base line's adjustment times. The LMN and UVW lines have a timing sheet of their own, in b51lines/.

#include "lookup/tables.h"
#include "tables/b51_adjustment_grid.h"

namespace pacewell {
namespace {

// Adjustment time of M21, M22 and M23 by interval (rows) and processing speed (columns).
// At speed 348, the adjustment with interval 400 costs 2500.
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
// On M21, the adjustment with interval 42 costs the times of kLongAdjustment.
constexpr b51::AdjustmentRow kM21[] = {{50, kShortAdjustment}, {42, kLongAdjustment}};
constexpr b51::AdjustmentRow kM22[] = {{50, kShortAdjustment}, {62, kLongAdjustment}};
constexpr b51::AdjustmentRow kM23[] = {{50, kShortAdjustment}, {82, kLongAdjustment}};

}  // namespace

const TwoLevelIntTable adjustmentTimeTable_B51_M21 = b51::makeAdjustmentTimeTable(kCommon, kM21);
const TwoLevelIntTable adjustmentTimeTable_B51_M22 = b51::makeAdjustmentTimeTable(kCommon, kM22);
const TwoLevelIntTable adjustmentTimeTable_B51_M23 = b51::makeAdjustmentTimeTable(kCommon, kM23);

}  // namespace pacewell
