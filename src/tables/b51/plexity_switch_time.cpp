#include <cstddef>
#include <utility>

#include "lookup/tables.h"
#include "tables/b51/processing_speeds.h"
#include "tables/grid.h"

namespace pacewell {
namespace {

using LengthRow = GridRow<int, b51::kSpeedCount>;

// Simplex/duplex switch time of M21 and M22 by sheet length (rows; upper bounds) and processing speed.
// At speed 348, length 2160 reads row 2230: 3292.
// clang-format off
constexpr LengthRow kM21M22[] = {
    // length  174   248   348
    {1820,   {6375, 4473, 3187}},
    {2100,   {6375, 4473, 3187}},
    {2159,   {6375, 4473, 3187}},
    {2230,   {6584, 4620, 3292}},
    {2289,   {6758, 4742, 3379}},
    {2570,   {7588, 5324, 3794}},
    {2794,   {4125, 5788, 4125}},  // the same at 174 as at 348
    {2970,   {4384, 6152, 4384}},  // the same at 174 as at 348
    {3556,   {5250, 3683, 2625}},
    {3640,   {5374, 3770, 2687}},
    {3900,   {5757, 4039, 2879}},
    {4200,   {6200, 4350, 3100}},
    {4318,   {6375, 4472, 3187}},  // 4472, not 4473 as at 2159
    {4500,   {6643, 4661, 3322}},
    {4572,   {6749, 4736, 3375}},
    {4826,   {7124, 4999, 3562}},
    {4877,   {7199, 5051, 3600}},
};

// The same for M23.
constexpr LengthRow kM23[] = {
    // length  174   248   348
    {1820,   {5549, 3893, 2775}},
    {2100,   {5549, 3893, 2775}},
    {2159,   {5549, 3893, 2775}},
    {2230,   {5732, 4021, 2866}},
    {2289,   {5883, 4128, 2942}},
    {2570,   {6605, 4635, 3303}},
    {2794,   {3591, 5038, 3591}},  // the same at 174 as at 348
    {2970,   {3817, 5356, 3817}},  // the same at 174 as at 348
    {3556,   {4570, 3206, 2285}},
    {3640,   {4678, 3282, 2339}},
    {3900,   {5012, 3516, 2506}},
    {4200,   {5397, 3787, 2699}},
    {4318,   {5549, 3893, 2775}},
    {4500,   {5783, 4057, 2892}},
    {4572,   {5876, 4122, 2938}},
    {4826,   {6202, 4351, 3101}},
    {4877,   {6267, 4397, 3134}},
};
// clang-format on

// The grids give `first`; `second` is 0 in every leaf.
template <std::size_t Rows>
PlexitySwitchTable makeTable(const LengthRow (&rows)[Rows]) {
  PlexitySwitchTable table;
  for (std::size_t column = 0; column < b51::kSpeedCount; ++column) {
    std::map<SheetLength, IntPair> byLength;
    for (const LengthRow& row : rows) {
      byLength.emplace(row.key, IntPair{row.cells[column], 0});
    }
    table.emplace(b51::kProcessingSpeeds[column], std::move(byLength));
  }
  return table;
}

}  // namespace

const PlexitySwitchTable plexitySwitchTimeTable_B51_M21 = makeTable(kM21M22);
const PlexitySwitchTable plexitySwitchTimeTable_B51_M22 = makeTable(kM21M22);
const PlexitySwitchTable plexitySwitchTimeTable_B51_M23 = makeTable(kM23);

}  // namespace pacewell
