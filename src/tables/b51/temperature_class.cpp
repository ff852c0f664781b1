#include "lookup/tables.h"
#include "tables/b51/media_grid.h"

namespace pacewell {

// Temperature class by media type (rows) and weight (columns; upper bounds); -1 is unsupported.
// Media type 0 at weight 64 reads column 79: class 2.
// clang-format off
const TwoLevelIntTable temperatureClassTable_B51 = b51::makeMediaTable({
    // types  63  79  90 105 128 150 180 220 256 300
    {{0},    { 0,  2,  6,  9,  9, 11, 13, 15,  9,  9}},
    {{1, 2}, {-1, -1, 10, 10, 14, 14, 16, 12, 14, 16}},
    {{3},    {-1,  3,  5,  7, -1, -1, -1, -1, -1, -1}},
    {{4},    {-1, -1, 13, 15, 19, 19, 19, 15, 17, 19}},
    {{5},    {-1, -1, 10, 10, 14, 16, 18, 18, -1, -1}},
    {{6},    {-1, -1, -1, -1, 12, 14, 16, 18, -1, -1}},
    {{7},    {-1, -1,  1,  1,  4,  8, 10, 14, -1, -1}},
    {{8, 9}, {-1,  2,  6,  9, -1, -1, -1, -1, -1, -1}},
    {{10},   {-1, -1, -1,  6,  8, 10, 12,  8, 10, 12}},
    {{11},   {-1, -1, 10, 10, 14, 16, 18, 18, 18, 18}},
});
// clang-format on

}  // namespace pacewell
