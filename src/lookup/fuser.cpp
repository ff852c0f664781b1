// What the B57 fuser needs: from a medium to a setting code, to a temperature, to a time.

#include "pacewell.h"

#include "lookup/flag.h"
#include "lookup/rules.h"
#include "lookup/tables.h"

using namespace pacewell;

namespace {

// A caller gets this minus the stored level.
constexpr int kLevelBase = 7;

const TwoLevelIntTable& glossModeTable(GlossLevel glossLevel) {
  switch (glossLevel) {
    case -4: return glossModeFuserSettingTable_B57_m4;
    case -3: return glossModeFuserSettingTable_B57_m3;
    case -2: return glossModeFuserSettingTable_B57_m2;
    case -1: return glossModeFuserSettingTable_B57_m1;
    case 0: return glossModeFuserSettingTable_B57_0;
    case 1: return glossModeFuserSettingTable_B57_p1;
    case 2: return glossModeFuserSettingTable_B57_p2;
    case 3: return glossModeFuserSettingTable_B57_p3;
    case 4: return glossModeFuserSettingTable_B57_p4;
    default: throwAbsentKey();
  }
}

// Null for the modes that are valid but have no table.
const FuserSettingTable* productivityModeTable(ProductivityMode productivityMode) {
  switch (productivityMode) {
    case 0:
    case 1:
    case 3: return nullptr;
    case 2:
    case 5: return &productivityModeFuserSettingTable_B57_mode2;
    case 4: return &productivityModeFuserSettingTable_B57_mode4;
    case 6: return &productivityModeFuserSettingTable_B57_mode6;
    case 7: return &productivityModeFuserSettingTable_B57_mode7;
    default: throwAbsentKey();
  }
}

// The leaf of a gloss-mode or a productivity-mode table.
template <typename Table>
auto fuserSetting(const Table& table, MediaType mediaType, MediaWeight mediaWeight) {
  const auto& byWeight = lookupExact(table, mediaType).second;
  return lookupFloor(byWeight, mediaWeight).second;
}

int productivityModeSetting(const FuserSettingTable* table, MediaType mediaType, MediaWeight mediaWeight,
                            PacewellFlag wantLevel, int* levelOut) {
  if (table == nullptr) {
    return 0;
  }
  const auto [settingCode, level] = fuserSetting(*table, mediaType, mediaWeight);
  if (isSet(wantLevel) && levelOut != nullptr) {
    *levelOut = kLevelBase - level;
  }
  return settingCode;
}

int fuserTemperature(const FuserTemperatureTable& table, FuserSettingCode fuserSettingCode) {
  const IntPair& leaf = lookupExact(table, fuserSettingCode).second;
  return leaf.first;
}

double timeAlong(const FuserTimeCurve& curve, FuserTemperature fromTemperature,
                 FuserTemperature toTemperature) {
  const double start = lookupExact(curve, fromTemperature).second;
  const double end = lookupExact(curve, toTemperature).second;
  return end - start;
}

}  // namespace

extern "C" {

int getGlossModeFuserSetting_B57(int glossLevel, int mediaType, int mediaWeight) PACEWELL_THROWS {
  return fuserSetting(glossModeTable(glossLevel), mediaType, mediaWeight);
}

int getProductivityModeFuserSetting_B57(int productivityMode, int mediaType, int mediaWeight,
                                        PacewellFlag wantLevel, int* levelOut) PACEWELL_THROWS {
  return productivityModeSetting(productivityModeTable(productivityMode), mediaType, mediaWeight, wantLevel,
                                 levelOut);
}

int getFuserTemperature_B57(int /*ignored*/, int fuserSettingCode) PACEWELL_THROWS {
  return fuserTemperature(fuserTemperatureTable_B57, fuserSettingCode);
}

double getFuserWarmupTime_B57(int curve, int fromTemperature, int toTemperature) PACEWELL_THROWS {
  return timeAlong(curve == 1 ? fuserWarmupTimeTable_B57_curve1 : fuserWarmupTimeTable_B57_default,
                   fromTemperature, toTemperature);
}

double getFuserCooldownTime_B57(int curve, int fromTemperature, int toTemperature) PACEWELL_THROWS {
  return timeAlong(curve == 1 ? fuserCooldownTimeTable_B57_curve1 : fuserCooldownTimeTable_B57_default,
                   fromTemperature, toTemperature);
}

}  // extern "C"
