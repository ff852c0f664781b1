// The LMN and UVW lines' speed tables: the base line's figures (b51/speed_info.h) and two more lengths.

#include "tables/b51/speed_info.h"

#include <cstddef>

#include "lookup/tables.h"
#include "tables/b51_speed_grid.h"

namespace pacewell {
namespace {

// Speed values {first, second} of all six models by sheet length (rows; upper bounds), above 4877.
// Length 5000, media type 0, weight 220 is row 5211, column A: 22.4.
// clang-format off
constexpr b51::SpeedRow kLongSheets[] = {
    // length  A         B             C        D    E
    {5211,   22.4, {15.9, 15.9}, {11.1, 11.1}, {}, 11.1},
    {6605,   17.7, {12.5, 12.5}, { 8.8,  8.8}, {},  8.8},
    b51::kLongestSheet,
};
// clang-format on

template <std::size_t Rows>
SpeedPairTable makeTable(const b51::SpeedRow (&rows)[Rows]) {
  SpeedPairTable table;
  for (const b51::SpeedRow& row : rows) {
    b51::addSpeedRow(table, b51::kMediumColumns, row);
  }
  // Above 4877 these lines lack what the base line lacks, and also the three media of column D.
  for (const b51::SpeedRow& row : kLongSheets) {
    b51::addSpeedRow(table, b51::kMediumColumns, row,
                     /*absent=*/{{4, 220}, {7, 0}, {1, 128}, {2, 128}, {10, 128}});
  }
  return table;
}

}  // namespace

const SpeedPairTable speedInfoTable_B51LMN_M31 = makeTable(b51::kSpeedsM21);
const SpeedPairTable speedInfoTable_B51LMN_M32 = makeTable(b51::kSpeedsM21);
const SpeedPairTable speedInfoTable_B51LMN_M33 = makeTable(b51::kSpeedsM23);
const SpeedPairTable speedInfoTable_B51UVW_M41 = makeTable(b51::kSpeedsM21);
const SpeedPairTable speedInfoTable_B51UVW_M42 = makeTable(b51::kSpeedsM21);
const SpeedPairTable speedInfoTable_B51UVW_M43 = makeTable(b51::kSpeedsM23);

}  // namespace pacewell
