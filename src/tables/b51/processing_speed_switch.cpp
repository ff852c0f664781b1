#include "lookup/tables.h"
#include "tables/b51/processing_speeds.h"
#include "tables/grid.h"

namespace pacewell {
namespace {

// Switch time by processing speed A (rows) and B (columns).
// A = 348 with B = 248 costs 6827.
// clang-format off
constexpr GridRow<int, b51::kSpeedCount> kSwitchTimes[] = {
    //      174   248   348
    {174, {   0, 6896, 6048}},
    {248, {8324,    0, 6010}},
    {348, {7957, 6827,    0}},
};
// clang-format on

}  // namespace

const TwoLevelIntTable processingSpeedSwitchTable_B51 = mapGrid(b51::kProcessingSpeeds, kSwitchTimes);

}  // namespace pacewell
