/*
 * Runs the same mix of library calls on eight threads at once and then on one, and requires equal
 * sums. Any answer disturbed by another caller would be likely to change a sum.
 */
#include <gtest/gtest.h>
#include <pacewell.h>

#include <future>
#include <vector>

#include "absent_key.h"
#include "models.h"

namespace {

// Reads every family, allocates and throws.
double sumOfAnswers() {
  double sum = 0;
  // This makes 800 passes. Since 1800 is a multiple of 300, weight starts at 0 and climbs by 4 to
  // 296 before it wraps.
  for (int length = 1800; length < 5000; length += 4) {
    const int weight = length % 300;
    const int speed = getMediaProcessingSpeed_B51(0, weight);
    const int temperature = getFuserTemperature_B57(0, getGlossModeFuserSetting_B57(0, 0, weight));
    sum += getSpeedInfo_B51_M21(length, 0, weight, false) + getSizeSwitch_B51(speed, length, 2100, true) +
           getFuserWarmupTime_B57(1, 120, temperature);
    for (const int interval : kB51Models[0].adjustments.intervals(speed)) {
      sum += getAdjustmentTime_B51_M21(speed, interval);
    }
    EXPECT_ABSENT_KEY(getColorSwitch_B51(2, 1));
  }
  return sum;
}

TEST(Threads, ConcurrentCallersGetTheSameAnswersAsOne) {
  std::vector<std::future<double>> futures(8);
  for (auto& future : futures) {
    // The explicit policy forces a thread for each call; the default could defer the work until
    // get and run the calls one after another.
    future = std::async(std::launch::async, sumOfAnswers);
  }
  // A future gives up its result only once, so the first sum is kept and the loop starts at 1.
  const double concurrent = futures[0].get();
  for (std::size_t i = 1; i < futures.size(); ++i) {
    EXPECT_EQ(futures[i].get(), concurrent) << "thread " << i;
  }
  // Each get has waited for its thread, so this run is alone. Additions happen in the same order
  // in every run, which lets the doubles be compared exactly.
  EXPECT_EQ(sumOfAnswers(), concurrent);
}

}  // namespace
