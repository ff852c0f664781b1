// The shape of the B51 speed grids. The figures are in b51/speed_info.h and b51lines/speed_info.cpp.

#ifndef PACEWELL_TABLES_B51_SPEED_GRID_H
#define PACEWELL_TABLES_B51_SPEED_GRID_H

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <utility>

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

// Adds the row's length to the table, with a leaf for every medium but the absent ones.
template <std::size_t Media>
void addSpeedRow(SpeedPairTable& table, const MediumColumn (&mediumColumns)[Media], const SpeedRow& row,
                 std::initializer_list<Medium> absent = {}) {
  const SpeedPair columns[] = {{row.a, row.a}, row.b, row.c, row.d, {row.e, row.e}};
  std::map<MediaType, std::map<MediaWeight, SpeedPair>> byType;
  for (const auto& [medium, column] : mediumColumns) {
    if (std::find(absent.begin(), absent.end(), medium) == absent.end()) {
      byType[medium.type].emplace(medium.weight, columns[column]);
    }
  }
  table.emplace(row.length, std::move(byType));
}

}  // namespace pacewell::b51

#endif  // PACEWELL_TABLES_B51_SPEED_GRID_H
