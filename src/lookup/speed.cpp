// How fast a model prints a sheet.

#include "pacewell.h"

#include "lookup/flag.h"
#include "lookup/rules.h"
#include "lookup/tables.h"

using namespace pacewell;

namespace {

// Length is resolved before media type because each length has its own set of types: type 7 is
// found up to length 4877 on M21 but throws at 4878, which reads row 7620.
double speedInfoB51(const SpeedPairTable& table, SheetLength sheetLength, MediaType mediaType,
                    MediaWeight mediaWeight, PacewellFlag selectSecond) {
  const auto& byType = lookupCeiling(table, sheetLength).second;
  const auto& byWeight = lookupExact(byType, mediaType).second;
  // A type whose only weight key is 0, such as 5, accepts any weight, since a search past the last
  // key falls back to it.
  const SpeedPair& speeds = lookupCeiling(byWeight, mediaWeight).second;
  // The two values can differ: on M23, length 2159 with type 1 at weight 100 reads class 128,
  // giving 53.7, or 61.6 when the flag is set.
  return isSet(selectSecond) ? speeds.second : speeds.first;
}

// Takes no media type, so there is no exact lookup that could throw; lengths and weights outside
// the table get its nearest end entry.
double speedInfoB57(const SpeedTripleTable& table, SheetLength sheetLength, MediaWeight mediaWeight,
                    PacewellFlag selectThird, PacewellFlag selectFirst) {
  const auto& byWeight = lookupFloor(table, sheetLength).second;
  const SpeedTriple& speeds = lookupFloor(byWeight, mediaWeight).second;
  // Tested first, so the third value wins when both flags are set; with neither set, the result is
  // the second.
  if (isSet(selectThird)) {
    return speeds.third;
  }
  return isSet(selectFirst) ? speeds.first : speeds.second;
}

}  // namespace

extern "C" {

double getSpeedInfo_B51_M21(int sheetLength, int mediaType, int mediaWeight,
                            PacewellFlag selectSecond) PACEWELL_THROWS {
  return speedInfoB51(speedInfoTable_B51_M21, sheetLength, mediaType, mediaWeight, selectSecond);
}

double getSpeedInfo_B51_M22(int sheetLength, int mediaType, int mediaWeight,
                            PacewellFlag selectSecond) PACEWELL_THROWS {
  // M22's table is built from the same rows as M21's, so equal arguments give equal results.
  return speedInfoB51(speedInfoTable_B51_M22, sheetLength, mediaType, mediaWeight, selectSecond);
}

double getSpeedInfo_B51_M23(int sheetLength, int mediaType, int mediaWeight,
                            PacewellFlag selectSecond) PACEWELL_THROWS {
  return speedInfoB51(speedInfoTable_B51_M23, sheetLength, mediaType, mediaWeight, selectSecond);
}

double getSpeedInfo_B51LMN_M31(int sheetLength, int mediaType, int mediaWeight,
                               PacewellFlag selectSecond) PACEWELL_THROWS {
  // Shares the lookup with the base line, so a change to speedInfoB51 reaches all nine B51
  // functions.
  return speedInfoB51(speedInfoTable_B51LMN_M31, sheetLength, mediaType, mediaWeight, selectSecond);
}

double getSpeedInfo_B51LMN_M32(int sheetLength, int mediaType, int mediaWeight,
                               PacewellFlag selectSecond) PACEWELL_THROWS {
  return speedInfoB51(speedInfoTable_B51LMN_M32, sheetLength, mediaType, mediaWeight, selectSecond);
}

double getSpeedInfo_B51LMN_M33(int sheetLength, int mediaType, int mediaWeight,
                               PacewellFlag selectSecond) PACEWELL_THROWS {
  return speedInfoB51(speedInfoTable_B51LMN_M33, sheetLength, mediaType, mediaWeight, selectSecond);
}

double getSpeedInfo_B51UVW_M41(int sheetLength, int mediaType, int mediaWeight,
                               PacewellFlag selectSecond) PACEWELL_THROWS {
  return speedInfoB51(speedInfoTable_B51UVW_M41, sheetLength, mediaType, mediaWeight, selectSecond);
}

double getSpeedInfo_B51UVW_M42(int sheetLength, int mediaType, int mediaWeight,
                               PacewellFlag selectSecond) PACEWELL_THROWS {
  return speedInfoB51(speedInfoTable_B51UVW_M42, sheetLength, mediaType, mediaWeight, selectSecond);
}

double getSpeedInfo_B51UVW_M43(int sheetLength, int mediaType, int mediaWeight,
                               PacewellFlag selectSecond) PACEWELL_THROWS {
  return speedInfoB51(speedInfoTable_B51UVW_M43, sheetLength, mediaType, mediaWeight, selectSecond);
}

// Lacks the PACEWELL_THROWS of the B51 functions because both of its lookups are range rules; an
// exact lookup added to speedInfoB57 would break that.
double getSpeedInfo_B57_M51(int sheetLength, int mediaWeight, PacewellFlag selectThird,
                            PacewellFlag selectFirst) {
  return speedInfoB57(speedInfoTable_B57_M51, sheetLength, mediaWeight, selectThird, selectFirst);
}

double getSpeedInfo_B57_M52(int sheetLength, int mediaWeight, PacewellFlag selectThird,
                            PacewellFlag selectFirst) {
  // Both flags have the same type, so swapping them would still compile but pick another value.
  return speedInfoB57(speedInfoTable_B57_M52, sheetLength, mediaWeight, selectThird, selectFirst);
}

}  // extern "C"
