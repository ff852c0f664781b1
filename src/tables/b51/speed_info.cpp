// The base line's speed tables. The figures are in speed_info.h.

#include "tables/b51/speed_info.h"

#include <cstddef>

#include "lookup/tables.h"
#include "tables/b51_speed_grid.h"

namespace pacewell {
namespace {

template <std::size_t Rows>
SpeedPairTable makeTable(const b51::SpeedRow (&rows)[Rows]) {
  SpeedPairTable table;
  for (const b51::SpeedRow& row : rows) {
    b51::addSpeedRow(table, b51::kMediumColumns, row);
  }
  // Above 4877, media type 4 has no weight class 220, and there is no media type 7.
  b51::addSpeedRow(table, b51::kMediumColumns, b51::kLongestSheet, /*absent=*/{{4, 220}, {7, 0}});
  return table;
}

}  // namespace

const SpeedPairTable speedInfoTable_B51_M21 = makeTable(b51::kSpeedsM21);
const SpeedPairTable speedInfoTable_B51_M22 = makeTable(b51::kSpeedsM21);
const SpeedPairTable speedInfoTable_B51_M23 = makeTable(b51::kSpeedsM23);

}  // namespace pacewell
