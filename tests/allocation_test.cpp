/*
 * Counts heap calls around library functions, to show that lookups allocate nothing and that an
 * interval array is a single block. The counters in heapProbe add up over the whole thread, so
 * they are cleared right before the calls to be measured.
 */
#include <gtest/gtest.h>
#include <pacewell.h>

#include <new>

#include "heap_probe.h"

namespace {

TEST(Allocation, LookupsAllocateNothing) {
  int level = 0;
  heapProbe = {};
  getAdjustmentTime_B51_M21(348, 4000);
  getIntervalValues_B51_M21(348, nullptr);
  getSpeedInfo_B51_M21(2970, 0, 80, false);
  getSpeedInfo_B57_M51(2970, 80, false, false);
  getMediaProcessingSpeed_B51(0, 80);
  getMediaProcessingSpeed_B57(0, 80);
  getColorSwitch_B51(0, 2);
  getTemperatureSwitch_B51(0, 19);
  getPlexitySwitchTime_B51_M21(348, 2970, false);
  getPlexitySwitchTime_B57(464, 2970, false);
  getSizeSwitch_B51(348, 2970, 2100, true);
  getSizeSwitch_B57(464, 2970, 2100, true);
  getFaceOrientationSwitch_B57(2970, 2100, true, false);
  getGlossModeFuserSetting_B57(0, 0, 60);
  getProductivityModeFuserSetting_B57(2, 0, 60, true, &level);
  getFuserTemperature_B57(0, 36);
  getFuserWarmupTime_B57(1, 164, 190);
  EXPECT_EQ(heapProbe.allocations, 0);
}

TEST(Allocation, AnIntervalArrayIsOneBlockThatFreeDataReleases) {
  int count = 0;
  heapProbe = {};
  freeData(getIntervalValues_B51_M21(348, &count));
  // Copied before the assertions, whose own heap use could add to the counts.
  const HeapProbe used = heapProbe;
  EXPECT_EQ(used.allocations, 1);
  EXPECT_EQ(used.releases, 1);
}

TEST(Allocation, FailingMallocThrowsBadAllocAndLeavesCountUntouched) {
  int count = -7;
  // Only the next malloc fails, and it clears the flag itself, so memory for the exception can
  // still be had.
  heapProbe.failNextMalloc = true;
  EXPECT_THROW(getIntervalValues_B51_M21(348, &count), std::bad_alloc);
  heapProbe = {};
  EXPECT_EQ(count, -7);
}

}  // namespace
