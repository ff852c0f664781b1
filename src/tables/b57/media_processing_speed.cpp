#include "lookup/tables.h"
#include "tables/b57/processing_speeds.h"

namespace pacewell {
namespace {

// Every media type has one weight key, which therefore serves every weight, and the engine's one speed.
constexpr MediaType kLastMediaType = 12;
constexpr MediaWeight kOnlyWeight = 350;

TwoLevelIntTable makeTable() {
  TwoLevelIntTable table;
  for (MediaType mediaType = 0; mediaType <= kLastMediaType; ++mediaType) {
    table[mediaType].emplace(kOnlyWeight, b57::kProcessingSpeed);
  }
  return table;
}

}  // namespace

const TwoLevelIntTable mediaProcessingSpeedTable_B57 = makeTable();

}  // namespace pacewell
