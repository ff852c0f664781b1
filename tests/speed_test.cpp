/*
 * Checks the speed exports against literal figures, mostly in pairs of inputs one unit apart, so
 * that a shifted boundary or a wrong rounding direction shows up. B51 lengths and weights round up
 * to the next class and B57 ones round down, while the media type must match exactly. Checks that
 * hold for every B51 model loop over the list in models.h; the others call a single model.
 */
#include <gtest/gtest.h>
#include <pacewell.h>

#include <climits>
#include <map>
#include <string>
#include <utility>

#include "absent_key.h"
#include "models.h"

namespace {

// A length of 2159 still belongs to its class and 2160 moves to the next, taking 75.3 down to
// 72.9; weight steps the same way from 220 to 221. Values past either end use the end class. Rows
// with two different figures, such as 29.1 and 28.4, prove that the flag selects between them.
TEST(SpeedB51, LengthAndWeightRoundUp) {
  // clang-format off
  const struct { int length, type, weight; double first, second; } cases[] = {
      {INT_MIN,  0, INT_MIN, 75.3, 75.3},
      {   2159,  0,     220, 75.3, 75.3},
      {   2160,  0,     220, 72.9, 72.9},
      {   2159,  0,     221, 53.7, 53.7},
      {   2794,  0,     257, 29.1, 28.4},
      {   4200,  1,     128, 26.3, 27.6},
      {   4200,  1,     129, 27.6, 27.6},
      {   4877,  4,     220, 16.7, 16.7},
      {   4877,  4,     221, 14.7, 14.7},
      {   4877,  7, INT_MAX, 23.7, 23.7},
      {   4878,  0,     220, 15.3, 15.3},
      {INT_MAX, 11, INT_MAX,  7.7,  7.7},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << ", " << c.type << ", " << c.weight);
    // The comparison is exact, so the library must return the stored figure without any arithmetic
    // that could round it.
    EXPECT_EQ(getSpeedInfo_B51_M21(c.length, c.type, c.weight, false), c.first);
    EXPECT_EQ(getSpeedInfo_B51_M21(c.length, c.type, c.weight, true), c.second);
  }
}

// Length 2159 separates M23, M33 and M43 from the other models, and length 5000 separates the B51
// models from the B51LMN and B51UVW ones.
TEST(SpeedB51, EachModelHasItsOwnShortAndLongSheets) {
  const std::map<std::string, std::pair<double, double>> at2159And5000 = {
      {"M21", {75.3, 15.3}}, {"M22", {75.3, 15.3}}, {"M23", {86.5, 15.3}},  //
      {"M31", {75.3, 22.4}}, {"M32", {75.3, 22.4}}, {"M33", {86.5, 22.4}},  //
      {"M41", {75.3, 22.4}}, {"M42", {75.3, 22.4}}, {"M43", {86.5, 22.4}},
  };
  for (const auto& model : kB51Models) {
    const std::pair speeds(model.speedInfo(2159, 0, 220, false), model.speedInfo(5000, 0, 220, false));
    // A model missing from the map makes at throw and fails the test, so a new entry in kB51Models
    // needs its figures here too.
    EXPECT_EQ(speeds, at2159And5000.at(model.name)) << model.name;
  }
}

// Lengths 5211 and 5212 lie on either side of a length step, and 6606 reaches a longer class.
TEST(SpeedB51, LongSheetsOfTheVariantLinesHaveFewerWeightClasses) {
  EXPECT_EQ(getSpeedInfo_B51LMN_M31(4877, 1, 128, false), 22.7);
  for (const int type : {1, 2, 10}) {
    EXPECT_EQ(getSpeedInfo_B51LMN_M31(5211, type, 128, false), 15.9) << type;
  }
  EXPECT_EQ(getSpeedInfo_B51LMN_M31(5212, 4, 181, true), 8.8);
  EXPECT_EQ(getSpeedInfo_B51LMN_M31(6606, 1, 128, true), 10.9);
}

// Type 7 has a speed at 4877, but one unit more rounds up to a length class without that type. The
// lookup must then fail rather than fall back to the shorter class, even at INT_MAX.
TEST(SpeedB51, MediaTypeIsExactAndTypeSevenEndsAt4877) {
  for (const auto& model : kB51Models) {
    SCOPED_TRACE(model.name);
    EXPECT_ABSENT_KEY(model.speedInfo(2159, -1, 80, false));
    EXPECT_ABSENT_KEY(model.speedInfo(2159, 12, 80, false));
    EXPECT_ABSENT_KEY(model.speedInfo(4878, 7, 80, false));
    EXPECT_ABSENT_KEY(model.speedInfo(INT_MAX, 7, 80, false));
  }
}

// Rounding down means a class starts at its key: 1841 still reads the entry below and 1842 is the
// first to give 112.7. Inputs below the first key use the first entry. The last flag chooses
// between first and second, but only while the flag before it is false.
TEST(SpeedB57, LengthAndWeightRoundDownAndThirdOutranksFirst) {
  // clang-format off
  const struct { int length, weight; double first, second, third; } cases[] = {
      {INT_MIN, INT_MIN, 113.8, 101.3, 102.9},
      {   1841,     105, 113.8, 101.3, 102.9},
      {   1842,     105, 112.7, 101.3, 102.9},
      {   1841,     106, 105.4, 101.3, 102.9},
      {   2289,      60,  97.5,  97.5,  97.5},
      {   2290,      60,  95.5,  87.7,  73.6},
      {   2570,      60,  87.0,  87.7,  73.6},
      {INT_MAX, INT_MAX,  44.2,  44.2,  44.2},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << ", " << c.weight);
    EXPECT_EQ(getSpeedInfo_B57_M52(c.length, c.weight, false, true), c.first);
    EXPECT_EQ(getSpeedInfo_B57_M52(c.length, c.weight, false, false), c.second);
    EXPECT_EQ(getSpeedInfo_B57_M52(c.length, c.weight, true, false), c.third);
    // With both flags set the answer is still third, so the last flag has no effect here.
    EXPECT_EQ(getSpeedInfo_B57_M52(c.length, c.weight, true, true), c.third);
  }
}

// The three lower weights must share one figure, and 221 is the first to leave it.
TEST(SpeedB57, M51IsInterpolatedAt4699UpToWeight220) {
  for (const int weight : {60, 106, 220}) {
    EXPECT_EQ(getSpeedInfo_B57_M51(4699, weight, false, false), 39.9) << weight;
  }
  EXPECT_EQ(getSpeedInfo_B57_M51(4699, 221, false, false), 36.6);
}

}  // namespace
