#include <cmath>
#include <cstddef>

#include "lookup/tables.h"

namespace pacewell {
namespace {

struct Breakpoint {
  FuserTemperature temperature;
  double time;
};

// The time accumulated along each curve, at the temperatures where its slope changes; it is linear between.
// Warm-up curve 1 at 146 is 137.5 + (175.5 - 137.5) / 15, stored as 140.0333333.
// clang-format off
constexpr Breakpoint kWarmupCurve1[] = {
    {120,   0.0},
    {145, 137.5},
    {160, 175.5},
    {170, 200.5},
    {175, 212.5},
    {190, 251.5},
};
constexpr Breakpoint kWarmupDefault[] = {
    {110,   0.0},
    {120,  55.0},
    {150, 130.0},
    {190, 231.0 + 1.0 / 3},
};
constexpr Breakpoint kCooldownCurve1[] = {
    {135, 281.0},
    {145, 219.0},
    {160, 150.0},
    {170, 121.0},
    {175, 111.0},
    {190,   0.0},
};
constexpr Breakpoint kCooldownDefault[] = {
    {110, 673.0},
    {120, 505.0},
    {130, 408.0},
    {150, 164.0},
    {190,   0.0},
};
// clang-format on

// The double nearest to the time's seven-decimal value: a whole number of ten-millionths, divided once.
double toSevenDecimals(double time) {
  constexpr double kScale = 1e7;
  const long long tenMillionths = std::llround(time * kScale);
  return static_cast<double>(tenMillionths) / kScale;
}

// An entry for every whole temperature from the first breakpoint to the last.
template <std::size_t Count>
FuserTimeCurve makeCurve(const Breakpoint (&breakpoints)[Count]) {
  FuserTimeCurve curve;
  for (std::size_t i = 1; i < Count; ++i) {
    const Breakpoint& from = breakpoints[i - 1];
    const Breakpoint& to = breakpoints[i];
    const double step = (to.time - from.time) / (to.temperature - from.temperature);
    for (FuserTemperature t = from.temperature; t <= to.temperature; ++t) {
      curve.try_emplace(t, toSevenDecimals(from.time + (t - from.temperature) * step));
    }
  }
  return curve;
}

}  // namespace

const FuserTimeCurve fuserWarmupTimeTable_B57_curve1 = makeCurve(kWarmupCurve1);
const FuserTimeCurve fuserWarmupTimeTable_B57_default = makeCurve(kWarmupDefault);
const FuserTimeCurve fuserCooldownTimeTable_B57_curve1 = makeCurve(kCooldownCurve1);
const FuserTimeCurve fuserCooldownTimeTable_B57_default = makeCurve(kCooldownDefault);

}  // namespace pacewell
