#include <cstddef>

#include "lookup/tables.h"
#include "tables/b57/setting_grid.h"

namespace pacewell {
namespace {

template <std::size_t Columns>
using ModeGrid = b57::SettingGrid<IntPair, 4, Columns>;

constexpr IntPair _ = {0, 0};  // no entry

// {setting code, level} by productivity mode (rows; 2 also serves mode 5) and weight (columns; lower
// bounds), a grid per group of media types.
// In mode 2, media type 0 with weight 300 reads column 151: code 23 and level 2, which a caller gets as 5.
// clang-format off
constexpr ModeGrid<5> kType0 = {
          {     60,     129,     151,     181,     301},
    {{ 2, {{27, 2},       _, {23, 2},       _, {12, 1}}},
     { 4, {{36, 3},       _, {34, 3}, {23, 2}, { 3, 0}}},
     { 6, {{27, 1}, {18, 1}, {12, 1},       _,       _}},
     { 7, {{27, 0}, { 9, 0}, { 3, 0},       _,       _}}},
};

// Media type 7 belongs here, not with type 5 as in the gloss-mode grids.
constexpr ModeGrid<6> kTypes1_2_7_10 = {
          {     70,      80,     106,     129,     181,     257},
    {{ 2, {{43, 2}, {34, 3}, {23, 2},       _,       _, { 3, 0}}},
     { 4, {{43, 2}, {34, 3},       _,       _, {23, 2}, { 3, 0}}},
     { 6, {{43, 1}, {34, 3}, {23, 2}, {12, 1},       _, { 3, 0}}},
     { 7, {{43, 0}, {34, 3}, {23, 2}, { 3, 0},       _,       _}}},
};

constexpr ModeGrid<6> kType3 = {
          {     60,      80,     129,     151,     181,     301},
    {{ 2, {{45, 2}, {27, 2},       _, {23, 2},       _, {12, 1}}},
     { 4, {{45, 3}, {36, 3},       _, {34, 3}, {23, 2}, {12, 1}}},
     { 6, {{45, 2}, {27, 1}, {18, 1}, {12, 1},       _,       _}},
     { 7, {{45, 0}, {27, 0}, { 9, 0}, { 3, 0},       _,       _}}},
};

constexpr ModeGrid<3> kType4 = {
          {     60,     106,     257},
    {{ 2, {{12, 1}, { 3, 0}, {57, 2}}},
     { 4, {{12, 1}, { 3, 0}, {57, 2}}},
     { 6, {{12, 1}, { 3, 0}, {57, 1}}},
     { 7, {{12, 1}, { 3, 0}, {57, 0}}}},
};

constexpr ModeGrid<3> kTypes5_6_11_12 = {
          {     60,     106,     257},
    {{ 2, {{12, 1},       _, { 3, 0}}},
     { 4, {{12, 2}, { 3, 0}, {57, 3}}},
     { 6, {{12, 1},       _, { 3, 0}}},
     { 7, {{12, 1},       _, { 3, 0}}}},
};

// Media type 8 is the same in every mode.
constexpr MediaWeight kType8Weights[] = {     60,     106,     151,     181,     257};
constexpr IntPair kType8Settings[]    = {{36, 3}, {27, 2}, {23, 2}, {12, 1}, { 3, 0}};

constexpr ModeGrid<4> kType9 = {
          {     60,     129,     151,     181},
    {{ 2, {{27, 2},       _, {23, 2},       _}},
     { 4, {{36, 3},       _, {34, 3}, {23, 2}}},
     { 6, {{27, 1}, {18, 1},       _,       _}},
     { 7, {{27, 0}, { 9, 0},       _,       _}}},
};
// clang-format on

FuserSettingTable makeTable(ProductivityMode mode) {
  FuserSettingTable table;
  b57::addSettings(table, {0}, kType0, mode);
  b57::addSettings(table, {1, 2, 7, 10}, kTypes1_2_7_10, mode);
  b57::addSettings(table, {3}, kType3, mode);
  b57::addSettings(table, {4}, kType4, mode);
  b57::addSettings(table, {5, 6, 11, 12}, kTypes5_6_11_12, mode);
  table.emplace(8, b57::mapSettings(kType8Weights, kType8Settings));
  b57::addSettings(table, {9}, kType9, mode);
  return table;
}

}  // namespace

const FuserSettingTable productivityModeFuserSettingTable_B57_mode2 = makeTable(2);
const FuserSettingTable productivityModeFuserSettingTable_B57_mode4 = makeTable(4);
const FuserSettingTable productivityModeFuserSettingTable_B57_mode6 = makeTable(6);
const FuserSettingTable productivityModeFuserSettingTable_B57_mode7 = makeTable(7);

}  // namespace pacewell
