#include "lookup/tables.h"
#include "tables/b57/processing_speeds.h"

namespace pacewell {
namespace {

struct LengthRow {
  SheetLength length;
  int time;
};

// Simplex/duplex switch time by sheet length (lower bounds). It drops at 2289, 3556 and 4200.
// Length 2229 reads row 2159: 11558.
// clang-format off
constexpr LengthRow kSwitchTimes[] = {
    {1820, 10463},
    {2100, 11378},
    {2159, 11558},
    {2230, 11783},
    {2289,  9506},
    {2570, 10177},
    {2794, 10705},
    {2970, 11123},
    {3556, 10736},
    {3640, 11726},
    {3900, 12383},
    {4200, 11996},
    {4318, 12212},
    {4500, 12563},
    {4572, 12707},
    {4826, 13202},
    {4877, 13310},
};
// clang-format on

// The list gives `first`; `second` is 0 in every leaf.
PlexitySwitchTable makeTable() {
  PlexitySwitchTable table;
  for (const LengthRow& row : kSwitchTimes) {
    table[b57::kProcessingSpeed].emplace(row.length, IntPair{row.time, 0});
  }
  return table;
}

}  // namespace

const PlexitySwitchTable plexitySwitchTimeTable_B57 = makeTable();

}  // namespace pacewell
