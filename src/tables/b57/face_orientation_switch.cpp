#include <iterator>

#include "lookup/tables.h"
#include "tables/b57/length_grid.h"

namespace pacewell {
namespace {

constexpr SheetLength kGroupStarts[] = {1820, 2570, 3900};

// Face-orientation switch time by sheet length A (rows) and B (groups of columns); lower bounds.
// A = 4877 with B = 2970 costs 988.
// clang-format off
constexpr GridRow<int, std::size(kGroupStarts)> kSwitchTimes[] = {
    //      1820  2570  3900
    //     -2289 -3640 -4877
    {1820, { 326,  326,  326}},
    {2100, { 349,  349,  349}},
    {2159, { 354,  354,  354}},
    {2230, { 360,  360,  360}},
    {2289, { 367,  367,  367}},
    {2570, { 781,  481,  481}},
    {2794, { 800,  500,  500}},
    {2970, { 815,  515,  515}},
    {3556, { 864,  564,  564}},
    {3640, { 779,  571,  571}},  // 779 is 208 above the next group, not 300
    {3900, {1098,  798,  707}},
    {4200, {1232,  932,  732}},
    {4318, {1241,  941,  741}},
    {4500, {1257,  957,  757}},
    {4572, {1259,  959,  763}},  // 959 is 196 above the next group, not 200
    {4826, {1284,  984,  784}},
    {4877, {1288,  988,  788}},
};
// clang-format on

// The grid gives `first`; `second` is 0 in every leaf.
SizeSwitchGrid makeTable() {
  SizeSwitchGrid grid;
  for (const auto& row : kSwitchTimes) {
    for (const auto& column : kSwitchTimes) {
      grid[row.key].emplace(column.key, IntPair{b57::timeInColumn(row, kGroupStarts, column.key), 0});
    }
  }
  return grid;
}

}  // namespace

const SizeSwitchGrid faceOrientationSwitchTable_B57 = makeTable();

}  // namespace pacewell
