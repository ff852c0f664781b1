#include <iterator>

#include "lookup/tables.h"
#include "tables/b57/length_grid.h"
#include "tables/b57/processing_speeds.h"

namespace pacewell {
namespace {

constexpr SheetLength kGroupStarts[] = {1820, 2570, 3900, 4200};

// Size-switch time by sheet length A (rows) and B (groups of columns), for the columns below the row;
// every other column holds 0. Row 2970 holds 1000 in the columns 2570 and 2794, and 0 from 2970 on.
// clang-format off
constexpr GridRow<int, std::size(kGroupStarts)> kSwitchTimes[] = {
    //      1820  2570  3900  4200
    //     -2289 -3640       -4877
    {1820, {   0,    0,    0,    0}},
    {2100, {1000,    0,    0,    0}},
    {2159, {1000,    0,    0,    0}},
    {2230, {1000,    0,    0,    0}},
    {2289, {1000,    0,    0,    0}},
    {2570, {1300,    0,    0,    0}},
    {2794, {1300, 1000,    0,    0}},
    {2970, {1300, 1000,    0,    0}},
    {3556, {1300, 1000,    0,    0}},
    {3640, {1208, 1000,    0,    0}},  // 1208, not 1300
    {3900, {1391, 1091,    0,    0}},
    {4200, {1500, 1200, 1043,    0}},
    {4318, {1500, 1200, 1019, 1000}},
    {4500, {1500, 1200, 1000, 1000}},
    {4572, {1496, 1196, 1000, 1000}},  // 1496 and 1196, not 1500 and 1200
    {4826, {1500, 1200, 1000, 1000}},
    {4877, {1500, 1200, 1000, 1000}},
};
// clang-format on

// The grid gives `second`; `first` is 0 in every leaf.
SizeSwitchTable makeTable() {
  SizeSwitchTable table;
  SizeSwitchGrid& grid = table[b57::kProcessingSpeed];
  for (const auto& row : kSwitchTimes) {
    for (const auto& column : kSwitchTimes) {
      const int time = column.key < row.key ? b57::timeInColumn(row, kGroupStarts, column.key) : 0;
      grid[row.key].emplace(column.key, IntPair{0, time});
    }
  }
  return table;
}

}  // namespace

const SizeSwitchTable sizeSwitchTable_B57 = makeTable();

}  // namespace pacewell
