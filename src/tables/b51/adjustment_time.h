// The adjustment times of all three B51 lines. Each line's adjustment_time.cpp adds its models' intervals.

#ifndef PACEWELL_TABLES_B51_ADJUSTMENT_TIME_H
#define PACEWELL_TABLES_B51_ADJUSTMENT_TIME_H

#include <array>
#include <cstddef>
#include <map>
#include <utility>

#include "lookup/types.h"
#include "tables/b51/processing_speeds.h"

namespace pacewell::b51 {

using AdjustmentTimes = std::array<int, kSpeedCount>;

struct AdjustmentRow {
  AdjustmentInterval interval;
  AdjustmentTimes times;
};

// Adjustment time by interval (rows) and processing speed (columns), for every model.
// At speed 348, the adjustment with interval 400 costs 2500.
// clang-format off
inline constexpr AdjustmentRow kCommonAdjustments[] = {
    // interval    174     248    348
    { 150,     {  1460,   1460,  1460}},
    { 200,     {  2150,   1630,  1290}},
    { 400,     {  4500,   3200,  2500}},
    {1000,     { 16000,  16000, 16000}},
    {4000,     {110000, 103000, 98000}},
};

// Two more adjustments, whose interval depends on the model.
//                                                    174   248   348
inline constexpr AdjustmentTimes kShortAdjustment = { 4000, 3300, 2800};
inline constexpr AdjustmentTimes kLongAdjustment  = {11300, 8100, 5900};
// clang-format on

template <std::size_t Rows>
TwoLevelIntTable makeAdjustmentTimeTable(const AdjustmentRow (&modelAdjustments)[Rows]) {
  TwoLevelIntTable table;
  for (std::size_t column = 0; column < kSpeedCount; ++column) {
    std::map<AdjustmentInterval, int> byInterval;
    for (const AdjustmentRow& row : kCommonAdjustments) {
      byInterval.emplace(row.interval, row.times[column]);
    }
    for (const AdjustmentRow& row : modelAdjustments) {
      byInterval.emplace(row.interval, row.times[column]);
    }
    table.emplace(kProcessingSpeeds[column], std::move(byInterval));
  }
  return table;
}

}  // namespace pacewell::b51

#endif  // PACEWELL_TABLES_B51_ADJUSTMENT_TIME_H
