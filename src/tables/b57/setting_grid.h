// The shape of the gloss-mode and productivity-mode grids. A grid covers one group of media types across
// a whole set of tables: it has a row per table and a column per weight key.

#ifndef PACEWELL_TABLES_B57_SETTING_GRID_H
#define PACEWELL_TABLES_B57_SETTING_GRID_H

#include <cstddef>
#include <initializer_list>
#include <map>

#include "lookup/types.h"
#include "tables/grid.h"

namespace pacewell::b57 {

template <typename Cell, std::size_t Rows, std::size_t Columns>
struct SettingGrid {
  MediaWeight weights[Columns];
  GridRow<Cell, Columns> rows[Rows];
};

// There is no setting code 0, so it marks a weight key at which a row has no entry.
constexpr bool isBlank(FuserSettingCode code) {
  return code == 0;
}

constexpr bool isBlank(const IntPair& codeAndLevel) {
  return isBlank(codeAndLevel.first);
}

// weight -> cell, for the cells that are not blank
template <typename Cell, std::size_t Columns>
std::map<MediaWeight, Cell> mapSettings(const MediaWeight (&weights)[Columns], const Cell (&cells)[Columns]) {
  std::map<MediaWeight, Cell> byWeight;
  for (std::size_t column = 0; column < Columns; ++column) {
    if (!isBlank(cells[column])) {
      byWeight.emplace(weights[column], cells[column]);
    }
  }
  return byWeight;
}

// Gives each of the media types the settings in the grid's row `rowKey`.
template <typename Table, typename Grid>
void addSettings(Table& table, std::initializer_list<MediaType> mediaTypes, const Grid& grid, int rowKey) {
  for (const auto& row : grid.rows) {
    if (row.key == rowKey) {
      for (const MediaType mediaType : mediaTypes) {
        table.emplace(mediaType, mapSettings(grid.weights, row.cells));
      }
    }
  }
}

}  // namespace pacewell::b57

#endif  // PACEWELL_TABLES_B57_SETTING_GRID_H
