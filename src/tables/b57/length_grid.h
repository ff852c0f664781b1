// The shape of the B57 size-switch and face-orientation grids. A table's columns have the same lengths as
// its rows, but neighbouring columns hold the same time, so the source has a cell per group of columns.

#ifndef PACEWELL_TABLES_B57_LENGTH_GRID_H
#define PACEWELL_TABLES_B57_LENGTH_GRID_H

#include <cstddef>

#include "lookup/types.h"
#include "tables/grid.h"

namespace pacewell::b57 {

// The row's time in the column `length`, given the first length of each group in ascending order.
template <std::size_t Groups>
int timeInColumn(const GridRow<int, Groups>& row, const SheetLength (&groupStarts)[Groups],
                 SheetLength length) {
  std::size_t group = 0;
  while (group + 1 < Groups && groupStarts[group + 1] <= length) {
    ++group;
  }
  return row.cells[group];
}

}  // namespace pacewell::b57

#endif  // PACEWELL_TABLES_B57_LENGTH_GRID_H
