#include "lookup/tables.h"

namespace pacewell {

// Switch time by colour mode A (rows) and B (columns). The pair (2, 1) has no entry.
// A = 0 with B = 2 costs 9584.
// clang-format off
const ColorSwitchTable colorSwitchTable_B51 = {
    {ColorMode::kMode0, {{ColorMode::kMode0,    0}, {ColorMode::kMode1, 1170}, {ColorMode::kMode2, 9584}}},
    {ColorMode::kMode1, {{ColorMode::kMode0, 2128}, {ColorMode::kMode1,    0}, {ColorMode::kMode2, 8414}}},
    {ColorMode::kMode2, {{ColorMode::kMode0, 7516},                            {ColorMode::kMode2,    0}}},
};
// clang-format on

}  // namespace pacewell
