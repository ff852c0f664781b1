/*
 * Checks the lookup rules on small hand-made maps, where each expected key can be worked out by
 * eye, and the building of a nested map from a grid with repeated keys.
 */
#include "lookup/rules.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "absent_key.h"
#include "tables/grid.h"

namespace pacewell {
namespace {

// The misses lie below the first key, between two keys and above the last, so neither a neighbour
// nor an end entry may stand in.
TEST(Rules, ExactFindsOnlyAnEqualKey) {
  const std::map<int, char> map = {{100, 'a'}, {200, 'b'}, {300, 'c'}};
  EXPECT_EQ(lookupExact(map, 200).second, 'b');
  for (const int k : {INT_MIN, 99, 250, 301}) {
    EXPECT_ABSENT_KEY(lookupExact(map, k)) << k;
  }
}

// Ceiling takes the first key not less than k, floor the last key not greater, and above the first
// key strictly greater. Outside the map each settles for the nearest end. For 199 that gives 200,
// -100 and 200; for 200 it gives 200, 200 and 300.
TEST(Rules, RangeRulesFindAnEntryForEveryKey) {
  const std::map<int, char> map = {{-100, 'a'}, {200, 'b'}, {300, 'c'}};
  const std::map<int, char> single = {{0, 'a'}};
  // clang-format off
  const struct { int k, ceiling, floor, above; } cases[] = {
      {INT_MIN, -100, -100, -100},
      {   -101, -100, -100, -100},
      {   -100, -100, -100,  200},
      {    -99,  200, -100,  200},
      {    199,  200, -100,  200},
      {    200,  200,  200,  300},
      {    300,  300,  300,  300},
      {INT_MAX,  300,  300,  300},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.k);
    EXPECT_EQ(lookupCeiling(map, c.k).first, c.ceiling);
    EXPECT_EQ(lookupFloor(map, c.k).first, c.floor);
    EXPECT_EQ(lookupAbove(map, c.k).first, c.above);
    // With one entry, both ends are the same key, so every rule must return it.
    EXPECT_EQ(lookupCeiling(single, c.k).first, 0);
    EXPECT_EQ(lookupFloor(single, c.k).first, 0);
    EXPECT_EQ(lookupAbove(single, c.k).first, 0);
  }
}

// Column 62 occurs twice in the first row, so its value 1 wins over 3. The second row repeats key
// 7, so none of 4, 5 and 6 survive.
TEST(Grid, KeepsTheFirstOfTwoEqualKeys) {
  const int columns[] = {62, 50, 62};
  const GridRow<int, 3> rows[] = {{7, {1, 2, 3}}, {7, {4, 5, 6}}};
  const std::map<int, std::map<int, int>> expected = {{7, {{50, 2}, {62, 1}}}};
  EXPECT_EQ(mapGrid(columns, rows), expected);
}

}  // namespace
}  // namespace pacewell
