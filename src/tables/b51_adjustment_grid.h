// The shape of the B51 adjustment grids. The figures are in the adjustment_time.cpp of b51/ and of b51lines/.

#ifndef PACEWELL_TABLES_B51_ADJUSTMENT_GRID_H
#define PACEWELL_TABLES_B51_ADJUSTMENT_GRID_H

#include <array>
#include <cstddef>
#include <map>
#include <utility>

#include "lookup/types.h"
#include "tables/b51/processing_speeds.h"

namespace pacewell::b51 {

using AdjustmentTimes = std::array<int, kSpeedCount>;

// The times stand in the order of kProcessingSpeeds, which supplies the keys when the table is
// built, so reordering the speeds means reordering every row.
struct AdjustmentRow {
  AdjustmentInterval interval;
  AdjustmentTimes times;
};

// Turns the rows, written by interval, into a table keyed by speed first: a row {4000, {110000,
// 103000, 98000}} puts 103000 under the second speed at interval 4000.
template <std::size_t CommonRows, std::size_t ModelRows>
TwoLevelIntTable makeAdjustmentTimeTable(const AdjustmentRow (&commonAdjustments)[CommonRows],
                                         const AdjustmentRow (&modelAdjustments)[ModelRows]) {
  TwoLevelIntTable table;
  for (std::size_t column = 0; column < kSpeedCount; ++column) {
    std::map<AdjustmentInterval, int> byInterval;
    for (const AdjustmentRow& row : commonAdjustments) {
      byInterval.emplace(row.interval, row.times[column]);
    }
    // emplace keeps the entry already there, so a model row that repeats a common interval would
    // be dropped, not override it.
    for (const AdjustmentRow& row : modelAdjustments) {
      byInterval.emplace(row.interval, row.times[column]);
    }
    table.emplace(kProcessingSpeeds[column], std::move(byInterval));
  }
  return table;
}

}  // namespace pacewell::b51

#endif  // PACEWELL_TABLES_B51_ADJUSTMENT_GRID_H
