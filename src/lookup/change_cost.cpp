// What a change between two sheets costs.

#include "pacewell.h"

#include "lookup/flag.h"
#include "lookup/rules.h"
#include "lookup/tables.h"

using namespace pacewell;

namespace {

int selectTime(const IntPair& times, PacewellFlag selectSecond) {
  return isSet(selectSecond) ? times.second : times.first;
}

// For the tables keyed by two codes of one kind. Code is int or ColorMode.
template <typename Code>
int codeSwitch(const std::map<Code, std::map<Code, int>>& table, int codeA, int codeB) {
  const auto& row = lookupExact(table, static_cast<Code>(codeA)).second;
  return lookupExact(row, static_cast<Code>(codeB)).second;
}

int plexitySwitchB51(const PlexitySwitchTable& table, ProcessingSpeed processingSpeed,
                     SheetLength sheetLength, PacewellFlag selectSecond) {
  const auto& byLength = lookupExact(table, processingSpeed).second;
  const IntPair& times = lookupCeiling(byLength, sheetLength).second;
  return selectTime(times, selectSecond);
}

int plexitySwitchB57(const PlexitySwitchTable& table, ProcessingSpeed processingSpeed,
                     SheetLength sheetLength, PacewellFlag selectSecond) {
  const auto& byLength = lookupExact(table, processingSpeed).second;
  const IntPair& times = lookupFloor(byLength, sheetLength).second;
  return selectTime(times, selectSecond);
}

int sizeSwitchB51(const SizeSwitchTable& table, ProcessingSpeed processingSpeed, SheetLength sheetLengthA,
                  SheetLength sheetLengthB, PacewellFlag selectSecond) {
  const SizeSwitchGrid& grid = lookupExact(table, processingSpeed).second;
  const auto& row = lookupCeiling(grid, sheetLengthA).second;
  const IntPair& times = lookupCeiling(row, sheetLengthB).second;
  return selectTime(times, selectSecond);
}

int sizeSwitchB57(const SizeSwitchTable& table, ProcessingSpeed processingSpeed, SheetLength sheetLengthA,
                  SheetLength sheetLengthB, PacewellFlag selectSecond) {
  const SizeSwitchGrid& grid = lookupExact(table, processingSpeed).second;
  const auto& row = lookupFloor(grid, sheetLengthA).second;
  const IntPair& times = lookupAbove(row, sheetLengthB).second;  // not lookupFloor, as elsewhere on B57
  return selectTime(times, selectSecond);
}

int faceOrientationSwitch(const SizeSwitchGrid& grid, SheetLength sheetLengthA, SheetLength sheetLengthB,
                          PacewellFlag selectFirst, PacewellFlag selectSecond) {
  if (isSet(selectFirst) == isSet(selectSecond)) {
    return 0;
  }
  const auto& row = lookupFloor(grid, sheetLengthA).second;
  const IntPair& times = lookupFloor(row, sheetLengthB).second;
  return selectTime(times, selectSecond);
}

}  // namespace

extern "C" {

int getColorSwitch_B51(int colorModeA, int colorModeB) PACEWELL_THROWS {
  return codeSwitch(colorSwitchTable_B51, colorModeA, colorModeB);
}

int getColorSwitch_B57(int colorModeA, int colorModeB) PACEWELL_THROWS {
  return codeSwitch(colorSwitchTable_B57, colorModeA, colorModeB);
}

int getProcessingSpeedSwitch_B51(int processingSpeedA, int processingSpeedB) PACEWELL_THROWS {
  return codeSwitch(processingSpeedSwitchTable_B51, processingSpeedA, processingSpeedB);
}

int getProcessingSpeedSwitch_B57(int processingSpeedA, int processingSpeedB) PACEWELL_THROWS {
  return codeSwitch(processingSpeedSwitchTable_B57, processingSpeedA, processingSpeedB);
}

int getTemperatureSwitch_B51(int temperatureClassA, int temperatureClassB) PACEWELL_THROWS {
  return codeSwitch(temperatureSwitchTable_B51, temperatureClassA, temperatureClassB);
}

int getPlexitySwitchTime_B51_M21(int processingSpeed, int sheetLength,
                                 PacewellFlag selectSecond) PACEWELL_THROWS {
  return plexitySwitchB51(plexitySwitchTimeTable_B51_M21, processingSpeed, sheetLength, selectSecond);
}

int getPlexitySwitchTime_B51_M22(int processingSpeed, int sheetLength,
                                 PacewellFlag selectSecond) PACEWELL_THROWS {
  return plexitySwitchB51(plexitySwitchTimeTable_B51_M22, processingSpeed, sheetLength, selectSecond);
}

int getPlexitySwitchTime_B51_M23(int processingSpeed, int sheetLength,
                                 PacewellFlag selectSecond) PACEWELL_THROWS {
  return plexitySwitchB51(plexitySwitchTimeTable_B51_M23, processingSpeed, sheetLength, selectSecond);
}

int getPlexitySwitchTime_B57(int processingSpeed, int sheetLength,
                             PacewellFlag selectSecond) PACEWELL_THROWS {
  return plexitySwitchB57(plexitySwitchTimeTable_B57, processingSpeed, sheetLength, selectSecond);
}

int getSizeSwitch_B51(int processingSpeed, int sheetLengthA, int sheetLengthB,
                      PacewellFlag selectSecond) PACEWELL_THROWS {
  return sizeSwitchB51(sizeSwitchTable_B51, processingSpeed, sheetLengthA, sheetLengthB, selectSecond);
}

int getSizeSwitch_B57(int processingSpeed, int sheetLengthA, int sheetLengthB,
                      PacewellFlag selectSecond) PACEWELL_THROWS {
  return sizeSwitchB57(sizeSwitchTable_B57, processingSpeed, sheetLengthA, sheetLengthB, selectSecond);
}

int getFaceOrientationSwitch_B57(int sheetLengthA, int sheetLengthB, PacewellFlag selectFirst,
                                 PacewellFlag selectSecond) {
  return faceOrientationSwitch(faceOrientationSwitchTable_B57, sheetLengthA, sheetLengthB, selectFirst,
                               selectSecond);
}

}  // extern "C"
