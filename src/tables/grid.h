// Figures are written as grids, and turned into maps at load.
//
// Every map is filled in place with emplace, which keeps the first of two equal keys and allocates once
// per entry. Nested initializer lists copy each inner map at every level, so only tiny tables use them.

#ifndef PACEWELL_TABLES_GRID_H
#define PACEWELL_TABLES_GRID_H

#include <cstddef>
#include <map>

namespace pacewell {

// One line of a grid: its key, then a cell per column.
template <typename Cell, std::size_t Columns>
struct GridRow {
  int key;
  Cell cells[Columns];
};

// column key -> cell
template <typename Cell, std::size_t Columns>
std::map<int, Cell> mapCells(const int (&columnKeys)[Columns], const Cell (&cells)[Columns]) {
  std::map<int, Cell> byColumn;
  for (std::size_t column = 0; column < Columns; ++column) {
    byColumn.emplace(columnKeys[column], cells[column]);
  }
  return byColumn;
}

// row key -> column key -> cell
template <typename Cell, std::size_t Columns, std::size_t Rows>
std::map<int, std::map<int, Cell>> mapGrid(const int (&columnKeys)[Columns],
                                           const GridRow<Cell, Columns> (&rows)[Rows]) {
  std::map<int, std::map<int, Cell>> byRow;
  for (const auto& row : rows) {
    byRow.emplace(row.key, mapCells(columnKeys, row.cells));
  }
  return byRow;
}

}  // namespace pacewell

#endif  // PACEWELL_TABLES_GRID_H
