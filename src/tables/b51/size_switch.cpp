// Two switch times by processing speed, sheet length A (rows) and B (columns), all from one rule.
// At speed 174, A = 2100 with B = 1820 has first = 280 * (100/174 - 100/380) = 87.2, stored as 87.

#include <algorithm>
#include <cmath>
#include <utility>

#include "lookup/tables.h"
#include "tables/b51/processing_speeds.h"

namespace pacewell {
namespace {

// The keys of the rows and of the columns (upper bounds).
constexpr SheetLength kLengths[] = {1820, 2100, 2159, 2230, 2289, 2570, 2794, 2970, 3556,
                                    3640, 3900, 4200, 4318, 4500, 4572, 4826, 4877};

// Time per unit of length, on top of the 100 / speed that both times start from.
constexpr double kDeductedRate = 100.0 / 380;  // taken off both times
constexpr double kAddedRate = 100.0 / 750;     // added to `second`

// In `first`, nothing is deducted for the part of a length above this.
constexpr double kDeductionLimit = 4635;

// `second` has a surcharge where A is at least the one length and B at most the other.
constexpr SheetLength kSurchargeMinA = 4200;
constexpr SheetLength kSurchargeMaxB = 3900;
constexpr double kSurcharge = 370 * kDeductedRate;

// The length that a key stands for in the rule.
constexpr double exactLength(SheetLength key) {
  return key == 4877 ? 4876.8 : key;
}

// One leaf lies very close to a half: `second` at speed 174, A = 4826, B = 4200 is 278.49994, stored as 278.
IntPair switchTimes(ProcessingSpeed speed, SheetLength keyA, SheetLength keyB) {
  if (keyB >= keyA) {
    return {0, 0};
  }
  const double a = exactLength(keyA);
  const double b = exactLength(keyB);
  const double rate = 100.0 / speed;
  const double deductedLength = std::min(a, kDeductionLimit) - std::min(b, kDeductionLimit);
  const double surcharge = keyA >= kSurchargeMinA && keyB <= kSurchargeMaxB ? kSurcharge : 0;

  const double first = (a - b) * rate - deductedLength * kDeductedRate;
  const double second = (a - b) * (rate - kDeductedRate + kAddedRate) + surcharge;
  return {static_cast<int>(std::lround(first)), static_cast<int>(std::lround(second))};
}

SizeSwitchTable makeTable() {
  SizeSwitchTable table;
  for (const ProcessingSpeed speed : b51::kProcessingSpeeds) {
    SizeSwitchGrid grid;
    for (const SheetLength keyA : kLengths) {
      for (const SheetLength keyB : kLengths) {
        grid[keyA].emplace(keyB, switchTimes(speed, keyA, keyB));
      }
    }
    table.emplace(speed, std::move(grid));
  }
  return table;
}

}  // namespace

const SizeSwitchTable sizeSwitchTable_B51 = makeTable();

}  // namespace pacewell
