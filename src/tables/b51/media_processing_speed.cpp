#include "lookup/tables.h"
#include "tables/b51/media_grid.h"

namespace pacewell {

// Processing speed by media type (rows) and weight (columns; upper bounds); -1 is unsupported.
// Media type 0 at weight 221 reads column 256: speed 248.
// clang-format off
const TwoLevelIntTable mediaProcessingSpeedTable_B51 = b51::makeMediaTable({
    // types      63   79   90  105  128  150  180  220  256  300
    {{0},       {348, 348, 348, 348, 348, 348, 348, 348, 248, 174}},
    {{1, 2, 4}, { -1,  -1, 248, 248, 248, 248, 248, 174, 174, 174}},
    {{3, 8, 9}, { -1, 348, 348, 348,  -1,  -1,  -1,  -1,  -1,  -1}},
    {{5},       { -1,  -1, 174, 174, 174, 174, 174, 174,  -1,  -1}},
    {{6},       { -1,  -1,  -1,  -1, 248, 248, 248, 248,  -1,  -1}},
    {{7},       { -1,  -1, 248, 248, 248, 248, 248, 248,  -1,  -1}},
    {{10},      { -1,  -1,  -1, 248, 248, 248, 248, 174, 174, 174}},
    {{11},      { -1,  -1, 174, 174, 174, 174, 174, 174, 174, 174}},
});
// clang-format on

}  // namespace pacewell
