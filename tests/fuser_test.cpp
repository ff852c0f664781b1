/*
 * Follows the way from a medium to a fuser time. The gloss and productivity modes turn a media
 * type and weight into a setting code, the code gives a temperature, and a curve gives the time
 * between two temperatures. Weights fall into ranges, whereas levels, modes, types, codes and
 * temperatures have to match exactly. The times are compared without a tolerance, so a change in
 * the last bit of a double fails.
 */
#include <gtest/gtest.h>
#include <pacewell.h>

#include <climits>

#include "absent_key.h"

namespace {

// Lies outside the levels 4 to 7 that the function writes, so any write shows.
constexpr int kUntouched = -7;

TEST(GlossMode, LevelChoosesTheTableAndWeightRoundsDown) {
  // clang-format off
  const struct { int level, type, weight, code; } cases[] = {
      {-4,  0,     209, 23},
      {-4,  0,     210, 25},
      {-3,  0,     210, 23},  // no entry at 210
      {-2,  4,     257, 59},
      {-1,  8,     106, 36},
      { 0,  8,     106, 27},
      { 0, 10, INT_MIN, 52},
      { 1,  7,      80, 10},
      { 2,  9,      80, 12},
      { 3,  1, INT_MAX,  1},
      { 4,  1, INT_MAX, 57},
      { 4,  3,      79, 27},
  };
  // clang-format on
  for (const auto& c : cases) {
    // At level -4, weight 209 gives 23 and 210 gives 25. Level -3 has no entry at 210, so the one
    // below it still applies. INT_MIN is below every entry and gets a code all the same.
    EXPECT_EQ(getGlossModeFuserSetting_B57(c.level, c.type, c.weight), c.code)
        << c.level << ", " << c.type << ", " << c.weight;
  }
}

TEST(GlossMode, LevelAndMediaTypeAreExactKeys) {
  for (const int level : {INT_MIN, -5, 5, INT_MAX}) {
    EXPECT_ABSENT_KEY(getGlossModeFuserSetting_B57(level, 0, 60)) << level;
  }
  EXPECT_ABSENT_KEY(getGlossModeFuserSetting_B57(0, 13, 60));
}

TEST(ProductivityMode, GivesTheCodeAndOnRequestSevenMinusTheLevel) {
  // clang-format off
  const struct { int mode, type, weight, code, level; } cases[] = {
      {2,  0,     300, 23, 5},
      {5,  0,     301, 12, 6},
      {2,  9,     301, 23, 5},
      {4,  0, INT_MIN, 36, 4},
      {4, 12, INT_MAX, 57, 4},
      {6,  0,     130, 18, 6},
      {6,  8,     106, 27, 5},
      {7,  7,      60, 43, 7},
      {0, 99,      60,  0, kUntouched},  // the modes without a table look nothing up
      {1,  0,      60,  0, kUntouched},
      {3,  0,      60,  0, kUntouched},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << ", " << c.type << ", " << c.weight);
    int level = kUntouched;
    // The three calls cover the ways to ask for the level: not requested, requested, and requested
    // with a null pointer. The code is the same each time, and null only means that no level is
    // written.
    EXPECT_EQ(getProductivityModeFuserSetting_B57(c.mode, c.type, c.weight, false, &level), c.code);
    EXPECT_EQ(level, kUntouched);
    EXPECT_EQ(getProductivityModeFuserSetting_B57(c.mode, c.type, c.weight, true, &level), c.code);
    EXPECT_EQ(level, c.level);
    EXPECT_EQ(getProductivityModeFuserSetting_B57(c.mode, c.type, c.weight, true, nullptr), c.code);
  }
}

TEST(ProductivityMode, AbsentKeysLeaveTheLevelUntouched) {
  int level = kUntouched;
  for (const int mode : {INT_MIN, -1, 8, INT_MAX}) {
    EXPECT_ABSENT_KEY(getProductivityModeFuserSetting_B57(mode, 0, 60, true, &level)) << mode;
  }
  // Mode 2 has a table but type 13 is not in it, so the level must not be written before the type
  // is found.
  EXPECT_ABSENT_KEY(getProductivityModeFuserSetting_B57(2, 13, 60, true, &level));
  EXPECT_EQ(level, kUntouched);
}

TEST(FuserTemperature, ComesInBlocksOfNineCodes) {
  // (code - 1) / 9 is the number of the block: codes 1 to 9 give 0, 10 gives 1, 54 gives 5 and 63
  // gives 6. The temperatures do not follow the order of the blocks, since the last one is at 190.
  EXPECT_EQ(getFuserTemperature_B57(0, 1), 185);
  EXPECT_EQ(getFuserTemperature_B57(0, 9), 185);
  EXPECT_EQ(getFuserTemperature_B57(0, 10), 180);
  // The first argument has no effect on the answers here, whatever its value.
  EXPECT_EQ(getFuserTemperature_B57(12345, 54), 144);
  EXPECT_EQ(getFuserTemperature_B57(-1, 63), 190);
  EXPECT_ABSENT_KEY(getFuserTemperature_B57(1, 0));
  EXPECT_ABSENT_KEY(getFuserTemperature_B57(1, 64));
}

TEST(FuserTime, IsTheSignedDifferenceAlongTheChosenCurve) {
  // A time is the curve's value at the target minus its value at the start. Curve 1 is 0 at 120
  // and 251.5 at 190, so with 185.5 at 164 the rest of the way takes 66.0. Going the other way
  // only changes the sign.
  EXPECT_EQ(getFuserWarmupTime_B57(1, 164, 190), 66.0);
  EXPECT_EQ(getFuserWarmupTime_B57(1, 190, 120), -251.5);
  EXPECT_EQ(getFuserWarmupTime_B57(1, 150, 150), 0.0);
  EXPECT_EQ(getFuserCooldownTime_B57(1, 190, 135), 281.0);
  EXPECT_EQ(getFuserCooldownTime_B57(1, 150, 190), -196.0);
  // Every number but 1 selects the other curve. 0x101 shows that the whole number is compared and
  // not its lowest byte, unlike a flag.
  for (const int curve : {-1, 0, 2, 0x101}) {
    EXPECT_EQ(getFuserWarmupTime_B57(curve, 110, 140), 105.0) << curve;
    EXPECT_EQ(getFuserCooldownTime_B57(curve, 190, 110), 673.0) << curve;
  }
}

// Measured from the end at which a curve is 0, the answer is the entry itself.
TEST(FuserTime, EntriesAreTheDoublesNearestToSevenDecimals) {
  EXPECT_EQ(getFuserWarmupTime_B57(1, 120, 146), 140.0333333);
  EXPECT_EQ(getFuserWarmupTime_B57(1, 120, 147), 142.5666667);
  EXPECT_EQ(getFuserWarmupTime_B57(0, 110, 189), 228.8);
  EXPECT_EQ(getFuserWarmupTime_B57(0, 110, 190), 231.3333333);
  EXPECT_EQ(getFuserCooldownTime_B57(1, 190, 189), 7.4);
  EXPECT_EQ(getFuserCooldownTime_B57(0, 190, 189), 4.1);
}

// On 32-bit x86 a double is returned in an 80-bit register, where x87 arithmetic leaves excess precision.
TEST(FuserTime, DifferencesAreRoundedToDouble) {
  for (int from = 110; from <= 190; ++from) {
    for (int to = 110; to <= 190; ++to) {
      // The cool-down curve is 0 at 190, so each call yields one entry and their difference is
      // what a direct call must return. Storing it in a volatile double forces the rounding to 64
      // bits.
      const volatile double expected =
          getFuserCooldownTime_B57(0, 190, to) - getFuserCooldownTime_B57(0, 190, from);
      // A long double keeps whatever extra bits came back in the register, so a result that the
      // library did not round would compare unequal.
      const volatile long double returned = getFuserCooldownTime_B57(0, from, to);
      ASSERT_TRUE(returned == expected) << from << " to " << to;
    }
  }
}

TEST(FuserTime, TemperaturesOffTheCurveAreAbsent) {
  // Each call is one step past the end of a curve: curve 1 warms from 120 and cools to 135, and
  // curve 0 runs from 110 to 190.
  EXPECT_ABSENT_KEY(getFuserWarmupTime_B57(1, 119, 190));
  EXPECT_ABSENT_KEY(getFuserWarmupTime_B57(0, 110, 191));
  EXPECT_ABSENT_KEY(getFuserCooldownTime_B57(1, 190, 134));
  EXPECT_ABSENT_KEY(getFuserCooldownTime_B57(0, 190, 109));
}

}  // namespace
