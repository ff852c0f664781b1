/*
 * Checks the media lookups at the edges of their weight classes and media types. The B51 functions
 * are read on both sides of the weights where an answer changes, the B57 function over a grid of
 * types and weights, and type numbers just outside the tables must end in an absent key.
 */
#include <gtest/gtest.h>
#include <pacewell.h>

#include <climits>

#include "absent_key.h"

namespace {

// A -1 here is a stored answer, not a failed lookup: type 1 at 79 yields -1 for both functions,
// while 80 rounds up into the next class and yields 248 and 10. INT_MIN and INT_MAX show that
// weights beyond either end still find an entry.
TEST(Media, B51WeightRoundsUpAndUnsupportedIsMinusOne) {
  // clang-format off
  const struct { int type, weight, speed, temperatureClass; } cases[] = {
      { 0, INT_MIN, 348,  0},
      { 0,      63, 348,  0},
      { 0,      64, 348,  2},
      { 0,     256, 248,  9},
      { 0,     257, 174,  9},
      { 1,      79,  -1, -1},
      { 1,      80, 248, 10},
      { 4,      80, 248, 13},
      { 3,     105, 348,  7},
      { 3,     106,  -1, -1},
      {11, INT_MAX, 174, 18},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << ", " << c.weight);
    EXPECT_EQ(getMediaProcessingSpeed_B51(c.type, c.weight), c.speed);
    EXPECT_EQ(getTemperatureClass_B51(c.type, c.weight), c.temperatureClass);
  }
}

TEST(Media, B57RunsEveryMediumAt464) {
  for (int type = 0; type <= 12; ++type) {
    for (const int weight : {INT_MIN, 350, INT_MAX}) {
      EXPECT_EQ(getMediaProcessingSpeed_B57(type, weight), 464) << type << ", " << weight;
    }
  }
}

TEST(Media, MediaTypeIsAnExactKey) {
  EXPECT_ABSENT_KEY(getMediaProcessingSpeed_B51(12, 80));
  EXPECT_ABSENT_KEY(getTemperatureClass_B51(-1, 80));
  EXPECT_ABSENT_KEY(getMediaProcessingSpeed_B57(13, 80));
}

}  // namespace
