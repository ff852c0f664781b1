/*
 * Checks the cost of changing from one setting to another, such as colour mode, speed, temperature
 * class or sheet length. Codes and speeds must match a key exactly, or the call throws. Lengths
 * are rounded to a key instead, up in some tables and down in others, so the cases sit on both
 * sides of a key to show the direction. INT_MIN and INT_MAX stand for lengths beyond the ends of a
 * table, which still get an answer.
 */
#include <gtest/gtest.h>
#include <pacewell.h>

#include <climits>

#include "absent_key.h"

namespace {

// One call of a size switch with both of its answers: `first` with the flag clear, `second` with
// it set.
struct LengthCase {
  int speed, lengthA, lengthB, first, second;
};

TEST(ChangeCost, CodeAIsTheRowAndBTheColumn) {
  // Swapping the codes changes the answer, 9584 against 7516, so a transposed table would fail.
  EXPECT_EQ(getColorSwitch_B51(0, 2), 9584);
  EXPECT_EQ(getColorSwitch_B51(2, 0), 7516);
  EXPECT_EQ(getColorSwitch_B57(0, 2), 1000);
  EXPECT_EQ(getColorSwitch_B57(2, 0), 2000);
  EXPECT_EQ(getProcessingSpeedSwitch_B51(348, 248), 6827);
  EXPECT_EQ(getProcessingSpeedSwitch_B51(248, 348), 6010);
  EXPECT_EQ(getProcessingSpeedSwitch_B57(464, 464), 0);
  EXPECT_EQ(getTemperatureSwitch_B51(0, 19), 32000);
  EXPECT_EQ(getTemperatureSwitch_B51(19, 0), 58000);
}

TEST(ChangeCost, TemperatureClassesOfOneGroupCostTheSame) {
  // The first two calls put 9 in place of 8 and 3 in place of 1 and expect the same 9000. The last
  // two each replace one class by a member of another group, and the cost changes to 3000 and
  // 13000.
  EXPECT_EQ(getTemperatureSwitch_B51(8, 1), 9000);
  EXPECT_EQ(getTemperatureSwitch_B51(9, 3), 9000);
  EXPECT_EQ(getTemperatureSwitch_B51(9, 4), 3000);
  EXPECT_EQ(getTemperatureSwitch_B51(10, 3), 13000);
}

TEST(ChangeCost, CodesAreExactKeys) {
  // Row 2 exists, as the change from 2 to 0 shows, so here it is the column that is absent.
  EXPECT_ABSENT_KEY(getColorSwitch_B51(2, 1));
  EXPECT_ABSENT_KEY(getColorSwitch_B57(2, 1));
  // 0x100 has a lowest byte of 0 and would pass for code 0 if codes were cut to a byte, as flags
  // are.
  for (const int mode : {INT_MIN, -1, 3, 0x100, INT_MAX}) {
    EXPECT_ABSENT_KEY(getColorSwitch_B51(mode, 0)) << mode;
    EXPECT_ABSENT_KEY(getColorSwitch_B57(0, mode)) << mode;
  }
  EXPECT_ABSENT_KEY(getProcessingSpeedSwitch_B51(-1, 348));
  EXPECT_ABSENT_KEY(getProcessingSpeedSwitch_B57(464, 348));
  EXPECT_ABSENT_KEY(getTemperatureSwitch_B51(-1, 3));
  EXPECT_ABSENT_KEY(getTemperatureSwitch_B51(0, 20));
  EXPECT_ABSENT_KEY(getPlexitySwitchTime_B51_M21(464, 2970, false));
  EXPECT_ABSENT_KEY(getPlexitySwitchTime_B57(348, 2970, false));
  EXPECT_ABSENT_KEY(getSizeSwitch_B51(464, 2970, 2100, false));
  EXPECT_ABSENT_KEY(getSizeSwitch_B57(348, 2970, 2100, false));
}

TEST(PlexitySwitch, LengthRoundsUpOnB51AndDownOnB57) {
  // clang-format off
  const struct { int speedB51, length, m21AndM22, m23, b57; } cases[] = {
      {348, INT_MIN, 3187, 2775, 10463},
      {348,    2159, 3187, 2775, 11558},
      {348,    2160, 3292, 2866, 11558},
      {248,    2288, 4742, 4128, 11783},
      {248,    2289, 4742, 4128,  9506},
      {174,    2571, 4125, 3591, 10177},
      {174,    2970, 4384, 3817, 11123},
      {174, INT_MAX, 7199, 6267, 13310},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.speedB51 << ", " << c.length);
    // 2159 is a key, so on B51 at speed 348 it costs 3187, while 2160 already goes up to the next
    // key and costs 3292. B57 rounds down and gives 11558 for both. The reverse shows at 2288 and
    // 2289: B51 gives 4742 twice, and B57 drops from 11783 to 9506.
    EXPECT_EQ(getPlexitySwitchTime_B51_M21(c.speedB51, c.length, false), c.m21AndM22);
    EXPECT_EQ(getPlexitySwitchTime_B51_M22(c.speedB51, c.length, false), c.m21AndM22);
    EXPECT_EQ(getPlexitySwitchTime_B51_M23(c.speedB51, c.length, false), c.m23);
    EXPECT_EQ(getPlexitySwitchTime_B57(464, c.length, false), c.b57);
    // With the flag set the cost is 0 at every length tried.
    EXPECT_EQ(getPlexitySwitchTime_B51_M21(c.speedB51, c.length, true), 0);
    EXPECT_EQ(getPlexitySwitchTime_B57(464, c.length, true), 0);
  }
}

TEST(SizeSwitch, B51RoundsBothLengthsUpAndFollowsItsRule) {
  // clang-format off
  const LengthCase cases[] = {
      {174, INT_MAX, INT_MIN, 1016, 1457},
      {174,    1820,    4877,    0,    0},
      {174,    2200,    2170,    0,    0},  // one class
      {174,    4000,    3000,  201,  384},
      {174,    4826,    4200,  245,  278},  // 278.49994
      {248,    4877,    4826,   20,   14},  // 4877 stands for 4876.8
      {248,    3900,    3556,   48,   94},  // A too short for the surcharge
      {248,    4200,    3900,   42,  179},  // surcharge
      {248,    4572,    4200,   52,  102},  // B too long for the surcharge
      {348,    4826,    4572,   56,   40},  // across the limit of the deduction
  };
  // clang-format on
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.speed << ", " << c.lengthA << ", " << c.lengthB);
    // Only a change from a longer class to a shorter one costs anything in these cases: 1820 to
    // 4877 is 0, and so is 2200 to 2170, where both lengths round up to the same key. INT_MAX to
    // INT_MIN costs 1016, the same as 4877 to 1820, because lengths past the ends take the
    // outermost keys. Fractions are not returned: 278.49994 gives 278.
    EXPECT_EQ(getSizeSwitch_B51(c.speed, c.lengthA, c.lengthB, false), c.first);
    EXPECT_EQ(getSizeSwitch_B51(c.speed, c.lengthA, c.lengthB, true), c.second);
  }
}

TEST(SizeSwitch, B57RoundsADownAndReadsTheKeyAboveB) {
  // clang-format off
  const LengthCase cases[] = {
      {464, INT_MAX, INT_MIN, 0, 1500},
      {464,    4877,    4825, 0, 1000},
      {464,    4877,    4826, 0,    0},
      {464,    4877, INT_MAX, 0,    0},
      {464,    2100,    1819, 0, 1000},
      {464,    2100,    1820, 0,    0},
      {464,    4199,    3639, 0, 1091},
      {464,    4199,    3640, 0,    0},
      {464,    4200,    3640, 0, 1043},
  };
  // clang-format on
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lengthA << ", " << c.lengthB);
    // B57 charges nothing while the flag is clear.
    EXPECT_EQ(getSizeSwitch_B57(c.speed, c.lengthA, c.lengthB, false), c.first);
    // B reads the key strictly above it. From 4877, a B of 4825 reads 4826 and costs 1000, but
    // 4826 itself reads the key beyond and costs 0. A rounds down, which is why 4199 and 4200 give
    // different costs, 1091 and 1043, for the same B of 3640 or just below it only if their keys
    // differ.
    EXPECT_EQ(getSizeSwitch_B57(c.speed, c.lengthA, c.lengthB, true), c.second);
  }
}

TEST(FaceOrientationSwitch, RoundsBothLengthsDownAndCostsOnlyWithTheFirstFlagAlone) {
  // clang-format off
  const struct { int lengthA, lengthB, first; } cases[] = {
      {INT_MIN, INT_MIN,  326},
      {   3899,    1820,  779},
      {   4877,    2569, 1288},
      {   4877,    2570,  988},
      {   4877,    3899,  988},
      {   4877,    3900,  788},
      {INT_MAX, INT_MAX,  788},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lengthA << ", " << c.lengthB);
    // B steps down in cost at its keys: from A 4877, 2569 costs 1288 and 2570 costs 988, then 3899
    // costs 988 and 3900 costs 788. Beyond the last key the cost stays at 788.
    EXPECT_EQ(getFaceOrientationSwitch_B57(c.lengthA, c.lengthB, true, false), c.first);
    EXPECT_EQ(getFaceOrientationSwitch_B57(c.lengthA, c.lengthB, false, true), 0);
    EXPECT_EQ(getFaceOrientationSwitch_B57(c.lengthA, c.lengthB, true, true), 0);
    EXPECT_EQ(getFaceOrientationSwitch_B57(c.lengthA, c.lengthB, false, false), 0);
  }
}

}  // namespace
