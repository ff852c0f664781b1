#include <cstddef>

#include "lookup/tables.h"

namespace pacewell {
namespace {

constexpr std::size_t kGroupCount = 10;

// The classes from `first` to `last` all cost the same, as a row and as a column.
struct ClassGroup {
  TemperatureClass first;
  TemperatureClass last;
  int times[kGroupCount];
};

// Switch time by the group of temperature class A (rows) and of B (columns, the same groups).
// A = 8 with B = 4 is row 8-9, column 4-5: 3000.
// clang-format off
constexpr ClassGroup kGroups[kGroupCount] = {
    // classes    0    1-3    4-5    6-7    8-9  10-11  12-13  14-15  16-17  18-19
    { 0,  0, {    0,     0,  4000,  7000, 10000, 14000, 17000, 21000, 26000, 32000}},
    { 1,  3, { 4000,     0,     0,     0,  4000,  7000, 10000, 14000, 17000, 21000}},
    { 4,  5, {10000,  3000,     0,     0,     0,     0,  4000,  7000, 10000, 14000}},
    { 6,  7, {15000,  6000,     0,     0,     0,     0,     0,  4000,  7000, 10000}},
    { 8,  9, {20000,  9000,  3000,     0,     0,     0,     0,     0,  4000,  7000}},
    {10, 11, {26000, 13000,  5000,  3000,     0,     0,     0,     0,     0,  4000}},
    {12, 13, {34000, 17000,  8000,  5000,  3000,     0,     0,     0,     0,     0}},
    {14, 15, {41000, 22000, 11000,  7000,  5000,  3000,     0,     0,     0,     0}},
    {16, 17, {50000, 28000, 15000, 10000,  7000,  4000,  2000,     0,     0,     0}},
    {18, 19, {58000, 33000, 18000, 13000, 10000,  6000,  4000,  2000,     0,     0}},
};
// clang-format on

std::map<TemperatureClass, int> makeRow(const ClassGroup& groupA) {
  std::map<TemperatureClass, int> row;
  for (std::size_t column = 0; column < kGroupCount; ++column) {
    for (TemperatureClass classB = kGroups[column].first; classB <= kGroups[column].last; ++classB) {
      row.emplace(classB, groupA.times[column]);
    }
  }
  return row;
}

TwoLevelIntTable makeTable() {
  TwoLevelIntTable table;
  for (const ClassGroup& groupA : kGroups) {
    for (TemperatureClass classA = groupA.first; classA <= groupA.last; ++classA) {
      table.emplace(classA, makeRow(groupA));
    }
  }
  return table;
}

}  // namespace

const TwoLevelIntTable temperatureSwitchTable_B51 = makeTable();

}  // namespace pacewell
