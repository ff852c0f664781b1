/*
 * Builds two nested maps, from sheet length to media weight to a triple of speeds, out of grids
 * written as constant arrays. A row pairs one length with its cells, and the position of a cell
 * decides which entry of kWeights becomes its key. The arrays are compile-time constants, while
 * the maps are filled by mapGrid when the library is loaded. The grids have the same 21 lengths
 * and 4 weights, so each table ends up with 21 outer entries and 84 inner ones.
 */
#include <iterator>

#include "lookup/tables.h"
#include "tables/grid.h"

namespace pacewell {
namespace {

// Column keys of both grids, in the order of the cells in every row. The size of this array is
// also the number of cells in LengthRow, so adding a weight here means adding a cell to every row:
// the language initializes a cell that is left out from an empty list instead of rejecting the
// row. Weight 170 is still below the third key and reads column 106.
constexpr MediaWeight kWeights[] = {60, 106, 171, 221};
using LengthRow = GridRow<SpeedTriple, std::size(kWeights)>;

// A cell whose three values are equal.
constexpr SpeedTriple all(double speed) {
  // all(90.9) is {90.9, 90.9, 90.9}, so it makes no difference which of the three values a caller
  // selects from such a cell.
  return {speed, speed, speed};
}

// Speed values {first, second, third} of M51 by sheet length (rows) and weight (columns); lower bounds.
// Length 2600 at weight 105 reads row 2570, column 60: first 68.4, second 68.4, third 54.2.
// Both models have the key 2290, not 2289 as in the switch tables.
// clang-format off
constexpr LengthRow kM51[] = {
    //      weight 60           weight 106          weight 171          weight 221
    {1820, {all(90.9),          all(84.3),          all(70.6),          all(70.6)}},
    {1842, {all(90.1),          all(83.4),          all(69.8),          all(69.8)}},
    {1950, {all(86.0),          all(78.7),          all(65.9),          all(65.9)}},
    {2100, {all(81.0),          all(81.0),          all(81.0),          all(81.0)}},
    {2159, {all(80.0),          all(80.0),          all(80.0),          all(80.0)}},
    {2230, {all(76.4),          all(76.4),          all(76.4),          all(76.4)}},
    {2290, {{74.7, 74.7, 54.2}, {74.7, 74.7, 54.2}, {74.7, 74.7, 54.2}, {74.7, 74.7, 54.2}}},
    {2570, {{68.4, 68.4, 54.2}, all(52.7),          all(39.6),          all(39.6)}},
    {2667, {{66.3, 66.3, 54.2}, all(50.8),          all(38.1),          all(38.1)}},
    {2794, {{63.7, 63.7, 54.1}, all(48.4),          all(36.4),          all(36.4)}},
    {2970, {{60.5, 60.5, 54.1}, all(45.5),          all(34.3),          all(34.3)}},
    {3556, {{51.6, 51.6, 51.0}, all(38.0),          all(28.6),          all(28.6)}},
    {3640, {all(47.3),          all(42.1),          all(35.3),          all(35.3)}},
    {3900, {all(44.2),          all(39.3),          all(32.9),          all(32.9)}},
    {4200, {all(44.2),          all(44.2),          all(44.2),          all(41.0)}},
    {4318, {all(43.1),          all(43.1),          all(43.1),          all(40.0)}},
    {4500, {all(41.5),          all(41.5),          all(41.5),          all(38.2)}},
    {4572, {all(40.9),          all(40.9),          all(40.9),          all(37.6)}},
    // 39.9 is interpolated, midway between the rows above and below.
    {4699, {all(39.9),          all(39.9),          all(39.9),          all(36.6)}},
    {4826, {all(38.9),          all(38.9),          all(38.9),          all(35.6)}},
    {4877, {all(38.6),          all(38.6),          all(38.6),          all(35.3)}},
};

// The same for M52.
constexpr LengthRow kM52[] = {
    //      weight 60              weight 106             weight 171             weight 221
    {1820, {{113.8, 101.3, 102.9}, {105.4, 101.3, 102.9}, all(88.3),             all(88.3)}},
    {1842, {{112.7, 101.3, 102.9}, {104.3, 101.3, 102.9}, all(87.3),             all(87.3)}},
    {1950, {{108.1, 100.1, 102.2}, all(98.5),             all(82.4),             all(82.4)}},
    {2100, {{102.0, 100.0, 102.0}, {102.0, 100.0, 102.0}, {102.0, 100.0, 102.0}, {102.0, 100.0, 102.0}}},
    {2159, {all(100.0),            all(100.0),            all(100.0),            all(100.0)}},
    {2230, {all(97.5),             all(97.5),             all(97.5),             all(96.9)}},
    {2290, {{ 95.5,  87.7,  73.6}, { 95.5,  87.7,  73.6}, { 95.5,  87.7,  73.6}, { 94.3,  87.7,  73.6}}},
    // 87.0 is the only `first` that is below its `second`.
    {2570, {{ 87.0,  87.7,  73.6}, all(65.8),             all(49.5),             all(49.5)}},
    {2667, {{ 84.5,  84.5,  73.5}, all(63.4),             all(47.7),             all(47.7)}},
    {2794, {{ 81.4,  81.4,  73.4}, all(60.6),             all(45.5),             all(45.5)}},
    {2970, {{ 77.4,  77.4,  73.2}, all(57.0),             all(42.8),             all(42.8)}},
    {3556, {{ 66.5,  66.5,  60.1}, all(47.6),             all(35.7),             all(35.7)}},
    {3640, {all(59.2),             all(52.7),             all(44.1),             all(44.1)}},
    {3900, {all(55.2),             all(49.2),             all(41.2),             all(41.2)}},
    {4200, {all(57.5),             all(57.5),             all(57.5),             all(51.4)}},
    {4318, {all(56.2),             all(56.2),             all(56.2),             all(50.0)}},
    {4500, {all(54.2),             all(54.2),             all(54.2),             all(47.8)}},
    {4572, {all(53.5),             all(53.5),             all(53.5),             all(47.2)}},
    {4699, {{ 52.2,  51.9,  52.2}, { 52.2,  51.9,  52.2}, { 52.2,  51.9,  52.2}, all(45.9)}},
    {4826, {{ 51.0,  49.7,  51.0}, { 51.0,  49.7,  51.0}, { 51.0,  49.7,  51.0}, all(44.7)}},
    {4877, {{ 50.5,  48.8,  50.5}, { 50.5,  48.8,  50.5}, { 50.5,  48.8,  50.5}, all(44.2)}},
};
// clang-format on

}  // namespace

// Filled by a dynamic initializer, so a static object in another source file must not read it
// during its own initialization: the order between files is not fixed. A length written twice in
// the grid would keep its upper row, without any error. A const at namespace scope is private to
// its source file by default, so other files reach the table only through an extern declaration
// visible here.
const SpeedTripleTable speedInfoTable_B57_M51 = mapGrid(kWeights, kM51);
// Built from the same weights, so a new column has to be filled in for both models at once.
const SpeedTripleTable speedInfoTable_B57_M52 = mapGrid(kWeights, kM52);

}  // namespace pacewell
