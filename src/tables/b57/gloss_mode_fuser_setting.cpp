/*
 * Builds nine tables, one per gloss level from -4 to 4, each giving a fuser setting code by media
 * type and weight key. Each grid holds every level for one group of media types, so makeTable
 * takes the row of its level from each grid in turn and merges them into one table. Blank cells
 * never reach a table, which leaves different weight keys at different levels.
 */
#include <cstddef>

#include "lookup/tables.h"
#include "tables/b57/setting_grid.h"

namespace pacewell {
namespace {

// Nine rows, one per gloss level: a tenth would not compile, but a missing one would go unnoticed
// by the compiler.
template <std::size_t Columns>
using GlossGrid = b57::SettingGrid<FuserSettingCode, 9, Columns>;

// mapSettings drops zero codes, so a blank becomes a missing key, not a stored 0.
constexpr FuserSettingCode _ = 0;  // no entry

// Setting code by gloss level (rows) and weight (columns; lower bounds), a grid per group of media types.
// At level 0, media type 0 with weight 130 finds no entry at 129 and so reads column 106: code 27.
// clang-format off
constexpr GlossGrid<7> kType0 = {
          { 60, 106, 129, 151, 181, 210, 257},
    {{-4, { 54,  36,   _,  34,  23,  25,  14}},
     {-3, { 54,  36,   _,  34,  23,   _,  12}},
     {-2, { 54,  36,   _,  31,  21,   _,   5}},
     {-1, { 45,  36,   _,  23,  14,   _,   4}},
     { 0, { 36,  27,   _,  21,  12,   _,   3}},
     { 1, { 27,  23,   _,  12,  11,   _,   2}},
     { 2, { 23,   _,  12,  11,   3,   _,   1}},
     { 3, { 23,   _,  12,   3,   1,   _,  57}},
     { 4, { 23,   _,  12,   3,   1,   _,  55}}},
};

// Blanks can follow one another: at level 3, weight 300 passes over 257 and 210 and reads column
// 181, code 1.
constexpr GlossGrid<8> kTypes1_2_10 = {
          { 70,  80, 106, 129, 151, 181, 210, 257},
    {{-4, { 54,  45,  36,   _,  27,  18,  23,   5}},
     {-3, { 53,  44,  34,   _,   _,  23,   _,   5}},
     {-2, { 53,  44,  32,   _,   _,  21,   _,   5}},
     {-1, { 53,  44,  31,   _,  23,  14,   _,   4}},
     { 0, { 52,  43,  30,   _,  21,  12,   _,   3}},
     { 1, { 43,  34,  29,   _,  20,  11,   _,   2}},
     { 2, { 43,  34,  21,   _,  12,   3,   _,   1}},
     { 3, { 43,  34,  21,  12,   3,   1,   _,   _}},
     { 4, { 34,   _,  21,  12,   3,   1,   _,  57}}},
};

constexpr GlossGrid<7> kType3 = {
          { 60,  80, 106, 129, 151, 181, 257},
    {{-4, { 54,   _,  36,   _,  34,  23,  12}},
     {-3, { 54,   _,  36,   _,  34,  23,  12}},
     {-2, { 54,   _,  36,   _,  31,  21,   5}},
     {-1, { 54,  45,  36,   _,  23,  14,   4}},
     { 0, { 45,  36,  27,   _,  21,  12,   3}},
     { 1, { 36,  27,  23,   _,  12,  11,   2}},
     { 2, { 27,  23,   _,  12,  11,   3,   1}},
     { 3, { 27,  23,   _,  12,   3,   1,   _}},
     { 4, { 27,  23,   _,  12,   3,   1,   _}}},
};

// Only level -4 has its own code at 210; at level 0, weight 220 reads column 106, code 3.
constexpr GlossGrid<4> kType4 = {
          { 60, 106, 210, 257},
    {{-4, { 18,   9,  12,   3}},
     {-3, { 21,  12,   _,   3}},
     {-2, { 14,   5,   _,  59}},
     {-1, { 13,   4,   _,  58}},
     { 0, { 12,   3,   _,  57}},
     { 1, { 11,   2,   _,  56}},
     { 2, { 10,   1,   _,  55}},
     { 3, {  3,   1,   _,  55}},
     { 4, {  3,   1,   _,  55}}},
};

constexpr GlossGrid<1> kTypes5_6_7_11_12 = {
          { 60},
    {{-4, { 27}},
     {-3, { 44}},
     {-2, { 34}},
     {-1, { 25}},
     { 0, { 12}},
     { 1, { 10}},
     { 2, {  1}},
     { 3, {  1}},
     { 4, {  1}}},
};

// The level matters only at 106: below level 0, weight 110 falls back to column 60, code 36, and
// from level 0 on it gets 27.
constexpr GlossGrid<5> kType8 = {
          { 60, 106, 151, 181, 257},
    {{-4, { 36,   _,  21,  12,   1}},
     {-3, { 36,   _,  21,  12,   1}},
     {-2, { 36,   _,  21,  12,   1}},
     {-1, { 36,   _,  21,  12,   1}},
     { 0, { 36,  27,  21,  12,   1}},
     { 1, { 36,  27,  21,  12,   1}},
     { 2, { 36,  27,  21,  12,   1}},
     { 3, { 36,  27,  21,  12,   1}},
     { 4, { 36,  27,  21,  12,   1}}},
};
// clang-format on

// Media type 9 has one entry, the same at every level.
constexpr MediaWeight kType9Weight = 60;
constexpr FuserSettingCode kType9Code = 12;

// The level must be a row key of the grids. For any other, addSettings matches no row and the
// table would hold media type 9 alone. A media type belongs in one group only, since a second
// emplace for it would be ignored.
TwoLevelIntTable makeTable(GlossLevel level) {
  TwoLevelIntTable table;
  b57::addSettings(table, {0}, kType0, level);
  b57::addSettings(table, {1, 2, 10}, kTypes1_2_10, level);
  b57::addSettings(table, {3}, kType3, level);
  b57::addSettings(table, {4}, kType4, level);
  b57::addSettings(table, {5, 6, 7, 11, 12}, kTypes5_6_7_11_12, level);
  b57::addSettings(table, {8}, kType8, level);
  // The subscript creates the inner map for type 9, which no grid lists.
  table[9].emplace(kType9Weight, kType9Code);
  return table;
}

}  // namespace

// In the names m stands for minus and p for plus, and each must agree with its argument. The
// tables are filled at program start, so another file's static initialiser can't count on finding
// them ready.
const TwoLevelIntTable glossModeFuserSettingTable_B57_m4 = makeTable(-4);
const TwoLevelIntTable glossModeFuserSettingTable_B57_m3 = makeTable(-3);
const TwoLevelIntTable glossModeFuserSettingTable_B57_m2 = makeTable(-2);
const TwoLevelIntTable glossModeFuserSettingTable_B57_m1 = makeTable(-1);
const TwoLevelIntTable glossModeFuserSettingTable_B57_0 = makeTable(0);
const TwoLevelIntTable glossModeFuserSettingTable_B57_p1 = makeTable(1);
const TwoLevelIntTable glossModeFuserSettingTable_B57_p2 = makeTable(2);
const TwoLevelIntTable glossModeFuserSettingTable_B57_p3 = makeTable(3);
const TwoLevelIntTable glossModeFuserSettingTable_B57_p4 = makeTable(4);

}  // namespace pacewell
