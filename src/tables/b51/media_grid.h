// The shape of the two B51 media tables. A medium that is -1 (unsupported) in one must be so in the other.

#ifndef PACEWELL_TABLES_B51_MEDIA_GRID_H
#define PACEWELL_TABLES_B51_MEDIA_GRID_H

#include <initializer_list>
#include <iterator>

#include "lookup/types.h"
#include "tables/grid.h"

namespace pacewell::b51 {

// The columns: the upper bound of each weight class.
inline constexpr MediaWeight kMediaWeights[] = {63, 79, 90, 105, 128, 150, 180, 220, 256, 300};

struct MediaRow {
  std::initializer_list<MediaType> mediaTypes;
  int cells[std::size(kMediaWeights)];
};

inline TwoLevelIntTable makeMediaTable(std::initializer_list<MediaRow> rows) {
  TwoLevelIntTable table;
  for (const MediaRow& row : rows) {
    for (const MediaType mediaType : row.mediaTypes) {
      table.emplace(mediaType, mapCells(kMediaWeights, row.cells));
    }
  }
  return table;
}

}  // namespace pacewell::b51

#endif  // PACEWELL_TABLES_B51_MEDIA_GRID_H
