// What a medium asks of an engine.

#include "pacewell.h"

#include "lookup/rules.h"
#include "lookup/tables.h"

using namespace pacewell;

namespace {

// An unlisted media type throws, whereas a listed but unsupported one returns its cell's -1 like
// any other value.
int mediaValueB51(const TwoLevelIntTable& table, MediaType mediaType, MediaWeight mediaWeight) {
  const auto& byWeight = lookupExact(table, mediaType).second;
  // Weights between classes move up: for processing speed, type 1 at 181 reads column 220 and
  // gives 174.
  return lookupCeiling(byWeight, mediaWeight).second;
}

int mediaValueB57(const TwoLevelIntTable& table, MediaType mediaType, MediaWeight mediaWeight) {
  const auto& byWeight = lookupExact(table, mediaType).second;
  // Keys are lower bounds here, so the weight moves down; one below the first key still gets the
  // first entry.
  return lookupFloor(byWeight, mediaWeight).second;
}

}  // namespace

extern "C" {

int getMediaProcessingSpeed_B51(int mediaType, int mediaWeight) PACEWELL_THROWS {
  return mediaValueB51(mediaProcessingSpeedTable_B51, mediaType, mediaWeight);
}

int getMediaProcessingSpeed_B57(int mediaType, int mediaWeight) PACEWELL_THROWS {
  return mediaValueB57(mediaProcessingSpeedTable_B57, mediaType, mediaWeight);
}

int getTemperatureClass_B51(int mediaType, int mediaWeight) PACEWELL_THROWS {
  return mediaValueB51(temperatureClassTable_B51, mediaType, mediaWeight);
}

}  // extern "C"
