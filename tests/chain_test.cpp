// Whatever one function yields, the next accepts. A key that it does not accept fails the test by throwing.

#include <gtest/gtest.h>
#include <pacewell.h>

#include <set>

#include "models.h"

namespace {

constexpr int kAboveEveryWeight = 351;

// Feeds every interval that a model lists for a speed back into its time function. An interval
// without a time throws, which fails the test.
void expectAdjustmentsAt(int speed, const char* model, const AdjustmentFunctions& adjustments) {
  for (const int interval : adjustments.intervals(speed)) {
    EXPECT_GT(adjustments.time(speed, interval), 0) << model << ", " << speed << ", " << interval;
  }
}

TEST(Chain, B51AcceptsTheSpeedAndClassOfEverySupportedMedium) {
  std::set<int> speeds;
  std::set<int> classes;
  for (int type = 0; type <= 11; ++type) {
    for (int weight = 0; weight <= kAboveEveryWeight; ++weight) {
      const int speed = getMediaProcessingSpeed_B51(type, weight);
      const int temperatureClass = getTemperatureClass_B51(type, weight);
      // Both functions answer -1 for an unsupported pair of type and weight, and they must agree
      // on it. Such pairs are left out of the sets, because the switch functions do not accept -1
      // as a key.
      ASSERT_EQ(speed == -1, temperatureClass == -1) << type << ", " << weight;
      if (speed != -1) {
        speeds.insert(speed);
        classes.insert(temperatureClass);
      }
    }
  }
  // An assertion that stops the test, since the loops below would prove nothing about a speed
  // missing from the set.
  ASSERT_EQ(speeds, (std::set<int>{174, 248, 348}));

  for (const int speed : speeds) {
    for (const auto& model : kB51Models) {
      expectAdjustmentsAt(speed, model.name, model.adjustments);
    }
    EXPECT_GT(getPlexitySwitchTime_B51_M21(speed, 2970, false), 0) << speed;
    EXPECT_GT(getPlexitySwitchTime_B51_M22(speed, 2970, false), 0) << speed;
    EXPECT_GT(getPlexitySwitchTime_B51_M23(speed, 2970, false), 0) << speed;
    EXPECT_GT(getSizeSwitch_B51(speed, 2970, 2100, false), 0) << speed;
    for (const int other : speeds) {
      // Checks both directions: equal speeds cost 0 and different ones do not. Of the nine ordered
      // pairs, three cost 0.
      EXPECT_EQ(getProcessingSpeedSwitch_B51(speed, other) == 0, speed == other) << speed << ", " << other;
    }
  }
  for (const int classA : classes) {
    for (const int classB : classes) {
      EXPECT_GE(getTemperatureSwitch_B51(classA, classB), 0) << classA << ", " << classB;
    }
  }
}

TEST(Chain, B57AcceptsItsSpeed) {
  const int speed = getMediaProcessingSpeed_B57(0, 80);
  for (const auto& model : kB57Models) {
    expectAdjustmentsAt(speed, model.name, model.adjustments);
  }
  EXPECT_GT(getPlexitySwitchTime_B57(speed, 2970, false), 0);
  EXPECT_GT(getSizeSwitch_B57(speed, 2970, 2100, true), 0);
  EXPECT_EQ(getProcessingSpeedSwitch_B57(speed, speed), 0);
}

TEST(Chain, EverySettingCodeHasATemperatureOnEveryCurve) {
  std::set<int> codes;
  for (int type = 0; type <= 12; ++type) {
    for (int weight = 0; weight <= kAboveEveryWeight; ++weight) {
      for (int glossLevel = -4; glossLevel <= 4; ++glossLevel) {
        codes.insert(getGlossModeFuserSetting_B57(glossLevel, type, weight));
      }
      // Modes 0, 1 and 3 are left out: they return code 0, which has no temperature.
      for (const int mode : {2, 4, 5, 6, 7}) {
        int level = 0;
        codes.insert(getProductivityModeFuserSetting_B57(mode, type, weight, true, &level));
        // The function writes 7 minus the level, so 4 to 7 stands for levels 3 to 0. The initial 0
        // lies outside that range and would reveal a call that wrote nothing.
        ASSERT_TRUE(level >= 4 && level <= 7) << mode << ", " << type << ", " << weight;
      }
    }
  }

  for (const int code : codes) {
    const int temperature = getFuserTemperature_B57(0, code);
    // Warming up to 190 and cooling down from 190 both give times of at least 0, and exactly 0 for
    // a code whose temperature is 190. Curve 1 sets the tighter limits: it warms from 120 and
    // cools to 135, so a code with a temperature below 135 would throw here.
    for (const int curve : {0, 1}) {
      EXPECT_GE(getFuserWarmupTime_B57(curve, temperature, 190), 0) << code << ", " << curve;
      EXPECT_GE(getFuserCooldownTime_B57(curve, 190, temperature), 0) << code << ", " << curve;
    }
  }
}

}  // namespace
