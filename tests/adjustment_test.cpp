/*
 * Pins the adjustment times and interval lists of the B51 and B57 models to known values. The
 * lists are read through the function sets in the model lists, the times and failures through the
 * exported functions. The failure tests fix an order inside the library: the speed is looked up
 * before the count pointer is examined or written.
 */
#include <gtest/gtest.h>
#include <pacewell.h>

#include <map>
#include <string>
#include <vector>

#include "absent_key.h"
#include "models.h"

namespace {

TEST(Adjustment, EachModelListsItsIntervalsInAscendingOrder) {
  const std::map<std::string, std::vector<int>> ownIntervals = {
      {"M21", {42, 50}}, {"M22", {50, 62}}, {"M23", {50, 82}},  //
      {"M31", {42, 62}}, {"M32", {62}},     {"M33", {86}},      //
      {"M41", {42, 62}}, {"M42", {62}},     {"M43", {86}},
  };
  for (const auto& model : kB51Models) {
    // A model's own intervals come first, then the five that the B51 models share. M21 must give
    // 42, 50, 150, 200, 400, 1000, 4000. A model without an entry in ownIntervals makes at()
    // throw.
    std::vector<int> expected = ownIntervals.at(model.name);
    expected.insert(expected.end(), {150, 200, 400, 1000, 4000});
    for (const int speed : {174, 248, 348}) {
      EXPECT_EQ(model.adjustments.intervals(speed), expected) << model.name << " at " << speed;
    }
  }
  for (const auto& model : kB57Models) {
    EXPECT_EQ(model.adjustments.intervals(464), std::vector<int>{6500}) << model.name;
  }
}

TEST(Adjustment, TimeDependsOnModelSpeedAndInterval) {
  EXPECT_EQ(getAdjustmentTime_B51_M21(174, 4000), 110000);
  EXPECT_EQ(getAdjustmentTime_B51_M21(348, 4000), 98000);
  EXPECT_EQ(getAdjustmentTime_B51_M21(248, 50), 3300);
  EXPECT_EQ(getAdjustmentTime_B51_M23(348, 82), 5900);
  EXPECT_EQ(getAdjustmentTime_B51_M22(174, 62), 11300);
  EXPECT_EQ(getAdjustmentTime_B51LMN_M31(248, 4000), 103000);
  EXPECT_EQ(getAdjustmentTime_B51LMN_M31(174, 62), 4000);  // the same interval, another adjustment
  EXPECT_EQ(getAdjustmentTime_B51UVW_M41(174, 42), 11300);
  EXPECT_EQ(getAdjustmentTime_B51UVW_M43(348, 86), 2800);
  EXPECT_EQ(getAdjustmentTime_B57_M51(464, 6500), 84000);
}

TEST(Adjustment, SpeedAndIntervalAreExactKeys) {
  // 100 lies between two intervals of M21, and 62 belongs to M22 but not to M21. Neither is
  // rounded to a neighbour.
  EXPECT_ABSENT_KEY(getAdjustmentTime_B51_M21(348, 100));
  EXPECT_ABSENT_KEY(getAdjustmentTime_B51_M21(348, 62));
  EXPECT_ABSENT_KEY(getAdjustmentTime_B51_M21(-1, 4000));
  EXPECT_ABSENT_KEY(getAdjustmentTime_B57_M51(348, 6500));
}

TEST(Adjustment, AbsentSpeedLeavesCountUntouched) {
  int count = -7;
  EXPECT_ABSENT_KEY(getIntervalValues_B51_M21(464, &count));
  EXPECT_ABSENT_KEY(getIntervalValues_B57_M51(348, &count));
  EXPECT_EQ(count, -7);
}

TEST(Adjustment, NullCountGivesNullOnceTheSpeedIsFound) {
  EXPECT_EQ(getIntervalValues_B51_M21(348, nullptr), nullptr);
  // A null count does not skip the lookup, so 464 still throws.
  EXPECT_ABSENT_KEY(getIntervalValues_B51_M21(464, nullptr));
  freeData(nullptr);
}

}  // namespace
