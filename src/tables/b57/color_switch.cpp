#include "lookup/tables.h"

namespace pacewell {

// Switch time by colour mode A (rows) and B (columns). The pair (2, 1) has no entry.
// A = 0 with B = 2 costs 1000.
// clang-format off
const ColorSwitchTable colorSwitchTable_B57 = {
    {ColorMode::kMode0, {{ColorMode::kMode0,    0}, {ColorMode::kMode1,    0}, {ColorMode::kMode2, 1000}}},
    {ColorMode::kMode1, {{ColorMode::kMode0,    0}, {ColorMode::kMode1,    0}, {ColorMode::kMode2,    0}}},
    {ColorMode::kMode2, {{ColorMode::kMode0, 2000},                            {ColorMode::kMode2,    0}}},
};
// clang-format on

}  // namespace pacewell
