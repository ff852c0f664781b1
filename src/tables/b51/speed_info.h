// The speed values that the three B51 lines share. Each line's speed_info.cpp adds the lengths above 4877.

#ifndef PACEWELL_TABLES_B51_SPEED_INFO_H
#define PACEWELL_TABLES_B51_SPEED_INFO_H

#include <initializer_list>

#include "lookup/types.h"

namespace pacewell::b51 {

// The grids have five columns, each serving several media.
enum SpeedColumn { A, B, C, D, E };

struct Medium {
  MediaType type;
  MediaWeight weight;

  bool operator==(const Medium& other) const { return type == other.type && weight == other.weight; }
};

struct MediumColumn {
  Medium medium;
  SpeedColumn column;
};

// Columns A and E hold one number, which is both `first` and `second`.
struct SpeedRow {
  SheetLength length;
  double a;
  SpeedPair b, c, d;
  double e;
};

// The column of each media type (a line each) and weight class (its upper bound).
// Media type 1 reads column D up to weight 128, B from 129 to 180, and C from 181 on.
// clang-format off
inline constexpr MediumColumn kMediumColumns[] = {
    {{ 0, 220}, A}, {{ 0, 256}, B}, {{ 0, 300}, C},
    {{ 1, 128}, D}, {{ 1, 180}, B}, {{ 1, 300}, C},
    {{ 2, 128}, D}, {{ 2, 180}, B}, {{ 2, 300}, C},
    {{ 3, 105}, A},
    {{ 4, 180}, B}, {{ 4, 220}, C}, {{ 4, 300}, E},
    {{ 5,   0}, C},
    {{ 6,   0}, B},
    {{ 7,   0}, B},
    {{ 8, 105}, A},
    {{ 9, 105}, A},
    {{10, 128}, D}, {{10, 180}, B}, {{10, 300}, C},
    {{11,   0}, C},
};

// Speed values {first, second} of M21, M22, M31, M32, M41 and M42 by sheet length (rows; upper bounds).
// Length 4200, media type 1, weight 128 is column D: first 26.3, second 27.6.
inline constexpr SpeedRow kSpeedsM21[] = {
    // length  A         B             C             D        E
    {2159,   75.3, {53.7, 53.7}, {37.7, 37.7}, {53.7, 53.7}, 33.3},
    {2230,   72.9, {52.0, 52.0}, {36.5, 36.5}, {52.0, 52.0}, 32.2},
    {2289,   71.0, {50.6, 50.6}, {35.5, 35.5}, {50.6, 50.6}, 31.4},
    {2570,   63.3, {45.1, 45.1}, {31.7, 31.7}, {45.1, 45.1}, 27.9},
    {2794,   58.2, {41.5, 41.5}, {29.1, 28.4}, {41.5, 41.5}, 25.7},  // C's two differ only here
    {2970,   54.7, {39.0, 39.0}, {27.4, 27.4}, {39.0, 39.0}, 24.2},
    {3556,   45.7, {32.6, 32.6}, {22.9, 22.9}, {32.6, 32.6}, 20.2},
    {3640,   44.7, {31.9, 31.9}, {22.4, 22.4}, {31.9, 31.9}, 19.7},
    {3900,   41.7, {29.7, 29.7}, {20.9, 20.9}, {29.7, 29.7}, 18.7},
    {4200,   38.7, {27.6, 27.6}, {19.4, 19.4}, {26.3, 27.6}, 17.1},
    {4318,   37.7, {26.9, 26.9}, {18.9, 18.9}, {25.6, 26.9}, 16.6},
    {4500,   36.1, {25.7, 25.7}, {18.1, 18.1}, {24.5, 25.7}, 16.0},
    {4572,   35.6, {25.4, 25.4}, {17.8, 17.8}, {24.2, 25.4}, 15.7},
    {4826,   33.7, {24.0, 24.0}, {16.9, 16.9}, {22.9, 24.0}, 14.9},
    {4877,   33.3, {23.7, 23.7}, {16.7, 16.7}, {22.7, 23.7}, 14.7},
};

// The same for M23, M33 and M43.
inline constexpr SpeedRow kSpeedsM23[] = {
    // length  A         B             C             D        E
    {2159,   86.5, {61.6, 61.6}, {43.3, 43.3}, {53.7, 61.6}, 33.3},
    {2230,   83.7, {59.7, 59.7}, {41.9, 41.9}, {52.0, 59.7}, 32.2},
    {2289,   81.6, {58.1, 58.1}, {40.8, 40.8}, {50.7, 58.1}, 31.4},  // 50.7, not 50.6 as on M21
    {2570,   72.7, {51.8, 51.8}, {36.4, 36.4}, {45.1, 51.8}, 27.9},
    {2794,   66.8, {47.6, 47.6}, {33.4, 28.4}, {41.5, 47.6}, 25.7},
    {2970,   62.9, {44.8, 44.8}, {31.5, 28.0}, {39.0, 44.8}, 24.2},
    {3556,   51.0, {37.4, 35.0}, {26.3, 26.3}, {32.6, 35.0}, 20.2},
    {3640,   51.0, {36.6, 35.0}, {25.7, 25.7}, {31.9, 35.0}, 19.7},  // 51.0 and 35.0 as at 3556
    {3900,   47.9, {34.1, 34.1}, {24.0, 24.0}, {29.7, 34.1}, 18.7},
    {4200,   44.5, {31.7, 31.7}, {22.3, 22.3}, {26.3, 31.7}, 17.1},
    {4318,   43.3, {30.9, 30.9}, {21.7, 21.7}, {25.6, 30.9}, 16.6},
    {4500,   41.5, {29.6, 29.6}, {20.8, 20.8}, {24.5, 29.6}, 16.0},
    {4572,   40.8, {29.1, 29.1}, {20.4, 20.4}, {24.2, 29.1}, 15.7},
    {4826,   38.7, {27.6, 27.6}, {19.3, 19.3}, {22.9, 27.6}, 14.9},
    {4877,   38.3, {27.3, 27.3}, {19.2, 19.2}, {22.7, 27.3}, 14.7},
};

// The last row of all nine models.
inline constexpr SpeedRow kLongestSheet =
    {7620,   15.3, {10.9, 10.9}, { 7.7,  7.7}, {10.9, 10.9},  7.7};
// clang-format on

// Adds the row's length to the table, with a leaf for every medium but the absent ones.
void addSpeedRow(SpeedPairTable& table, const SpeedRow& row, std::initializer_list<Medium> absent = {});

}  // namespace pacewell::b51

#endif  // PACEWELL_TABLES_B51_SPEED_INFO_H
