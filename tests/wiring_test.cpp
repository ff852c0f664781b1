// Many tables hold equal figures, so the real library's answers cannot show which one an export reads,
// until someone changes one of them. This program links the exports to stand-ins, each with its own mark.

#include <gtest/gtest.h>
#include <pacewell.h>

#include <map>
#include <type_traits>

#include "lookup/tables.h"

namespace pacewell {
namespace {

// Ends the recursion of the map overload below, which is the more specialized one and so is chosen
// for every std::map. This overload has to come first: for a plain number such as int, the call
// inside the other template finds only functions declared before it.
template <typename Leaf>
void fill(Leaf& leaf, int mark) {
  // SpeedTriple is a class as well, so it must be tested before the general class branch, which
  // would mark first instead.
  if constexpr (std::is_same_v<Leaf, SpeedTriple>) {
    // The B57 speed calls below pass two false flags, and that combination answers with second. An
    // export that picked another member would not return the mark.
    leaf.second = mark;
  } else if constexpr (std::is_class_v<Leaf>) {
    // The B51 speed calls below pass a false flag, which selects first.
    leaf.first = mark;
  } else {
    leaf = mark;
  }
}

// At each level the key 0 leads to the mark. The key -1 holds zero, so that a curve has a difference, and
// the mark is itself the last key, so that a list of intervals shows it.
template <typename Key, typename Value>
void fill(std::map<Key, Value>& map, int mark) {
  // A nested map under -1 is filled with a mark of 0. There the last two calls meet on key 0, so
  // it holds just the keys -1 and 0, both leading to zero.
  fill(map[static_cast<Key>(-1)], 0);
  fill(map[static_cast<Key>(0)], mark);
  // This is the last key only because marks are positive. With a mark of 70, a map from int to int
  // ends up as -1 to 0, 0 to 70 and 70 to 70.
  fill(map[static_cast<Key>(mark)], mark);
}

// Table cannot be deduced from the argument, so the caller names it, with const removed because
// the map must be writable while it is filled. The finished map then initializes the table, which
// may itself be const.
template <typename Table>
Table makeStandIn(int mark) {
  Table table;
  fill(table, mark);
  return table;
}

int lastInterval(int* (*getIntervalValues)(int, int*)) {
  int count = 0;
  int* const intervals = getIntervalValues(0, &count);
  const int last = intervals[count - 1];
  freeData(intervals);
  return last;
}

}  // namespace

// A table's mark is the number of the line that defines it.
// NOLINTBEGIN(bugprone-macro-parentheses): the argument is a name being declared
#define STAND_IN(table)                  \
  constexpr int table##_mark = __LINE__; \
  decltype(table) table = makeStandIn<std::remove_const_t<decltype(table)>>(table##_mark)
// NOLINTEND(bugprone-macro-parentheses)

#define EXPECT_READS(call, table) EXPECT_EQ(call, table##_mark)

// Keep one definition to a line, since two on the same line would share a mark and could no longer
// be told apart. Moving lines is harmless, because the table and its expectation both use the same
// constant. The definitions stand outside the unnamed namespace so that the exports can link to
// them, and they are filled before main starts the tests.
STAND_IN(adjustmentTimeTable_B51_M21);
STAND_IN(adjustmentTimeTable_B51_M22);
STAND_IN(adjustmentTimeTable_B51_M23);
STAND_IN(adjustmentTimeTable_B51LMN_M31);
STAND_IN(adjustmentTimeTable_B51LMN_M32);
STAND_IN(adjustmentTimeTable_B51LMN_M33);
STAND_IN(adjustmentTimeTable_B51UVW_M41);
STAND_IN(adjustmentTimeTable_B51UVW_M42);
STAND_IN(adjustmentTimeTable_B51UVW_M43);
STAND_IN(adjustmentTimeTable_B57_M51);
STAND_IN(adjustmentTimeTable_B57_M52);
STAND_IN(speedInfoTable_B51_M21);
STAND_IN(speedInfoTable_B51_M22);
STAND_IN(speedInfoTable_B51_M23);
STAND_IN(speedInfoTable_B51LMN_M31);
STAND_IN(speedInfoTable_B51LMN_M32);
STAND_IN(speedInfoTable_B51LMN_M33);
STAND_IN(speedInfoTable_B51UVW_M41);
STAND_IN(speedInfoTable_B51UVW_M42);
STAND_IN(speedInfoTable_B51UVW_M43);
STAND_IN(speedInfoTable_B57_M51);
STAND_IN(speedInfoTable_B57_M52);
STAND_IN(colorSwitchTable_B51);
STAND_IN(colorSwitchTable_B57);
STAND_IN(processingSpeedSwitchTable_B51);
STAND_IN(processingSpeedSwitchTable_B57);
STAND_IN(temperatureSwitchTable_B51);
STAND_IN(plexitySwitchTimeTable_B51_M21);
STAND_IN(plexitySwitchTimeTable_B51_M22);
STAND_IN(plexitySwitchTimeTable_B51_M23);
STAND_IN(plexitySwitchTimeTable_B57);
STAND_IN(sizeSwitchTable_B51);
STAND_IN(sizeSwitchTable_B57);
STAND_IN(faceOrientationSwitchTable_B57);
STAND_IN(mediaProcessingSpeedTable_B51);
STAND_IN(mediaProcessingSpeedTable_B57);
STAND_IN(temperatureClassTable_B51);
// The suffixes m4 to p4 correspond to the first argument -4 to 4 of getGlossModeFuserSetting_B57,
// with one table for each value.
STAND_IN(glossModeFuserSettingTable_B57_m4);
STAND_IN(glossModeFuserSettingTable_B57_m3);
STAND_IN(glossModeFuserSettingTable_B57_m2);
STAND_IN(glossModeFuserSettingTable_B57_m1);
STAND_IN(glossModeFuserSettingTable_B57_0);
STAND_IN(glossModeFuserSettingTable_B57_p1);
STAND_IN(glossModeFuserSettingTable_B57_p2);
STAND_IN(glossModeFuserSettingTable_B57_p3);
STAND_IN(glossModeFuserSettingTable_B57_p4);
// Four tables serve five tested modes, as mode 5 reads the one for mode 2.
STAND_IN(productivityModeFuserSettingTable_B57_mode2);
STAND_IN(productivityModeFuserSettingTable_B57_mode4);
STAND_IN(productivityModeFuserSettingTable_B57_mode6);
STAND_IN(productivityModeFuserSettingTable_B57_mode7);
STAND_IN(fuserTemperatureTable_B57);
// The curve1 tables answer when the first argument is 1, and the default ones when it is 0.
STAND_IN(fuserWarmupTimeTable_B57_curve1);
STAND_IN(fuserWarmupTimeTable_B57_default);
STAND_IN(fuserCooldownTimeTable_B57_curve1);
STAND_IN(fuserCooldownTimeTable_B57_default);

TEST(Wiring, EachExportReadsItsOwnTable) {
  EXPECT_READS(getAdjustmentTime_B51_M21(0, 0), adjustmentTimeTable_B51_M21);
  // The time and interval exports of a model must share one table, so each adjustment table is
  // checked through both.
  EXPECT_READS(lastInterval(getIntervalValues_B51_M21), adjustmentTimeTable_B51_M21);
  EXPECT_READS(getAdjustmentTime_B51_M22(0, 0), adjustmentTimeTable_B51_M22);
  EXPECT_READS(lastInterval(getIntervalValues_B51_M22), adjustmentTimeTable_B51_M22);
  EXPECT_READS(getAdjustmentTime_B51_M23(0, 0), adjustmentTimeTable_B51_M23);
  EXPECT_READS(lastInterval(getIntervalValues_B51_M23), adjustmentTimeTable_B51_M23);
  EXPECT_READS(getAdjustmentTime_B51LMN_M31(0, 0), adjustmentTimeTable_B51LMN_M31);
  EXPECT_READS(lastInterval(getIntervalValues_B51LMN_M31), adjustmentTimeTable_B51LMN_M31);
  EXPECT_READS(getAdjustmentTime_B51LMN_M32(0, 0), adjustmentTimeTable_B51LMN_M32);
  EXPECT_READS(lastInterval(getIntervalValues_B51LMN_M32), adjustmentTimeTable_B51LMN_M32);
  EXPECT_READS(getAdjustmentTime_B51LMN_M33(0, 0), adjustmentTimeTable_B51LMN_M33);
  EXPECT_READS(lastInterval(getIntervalValues_B51LMN_M33), adjustmentTimeTable_B51LMN_M33);
  EXPECT_READS(getAdjustmentTime_B51UVW_M41(0, 0), adjustmentTimeTable_B51UVW_M41);
  EXPECT_READS(lastInterval(getIntervalValues_B51UVW_M41), adjustmentTimeTable_B51UVW_M41);
  EXPECT_READS(getAdjustmentTime_B51UVW_M42(0, 0), adjustmentTimeTable_B51UVW_M42);
  EXPECT_READS(lastInterval(getIntervalValues_B51UVW_M42), adjustmentTimeTable_B51UVW_M42);
  EXPECT_READS(getAdjustmentTime_B51UVW_M43(0, 0), adjustmentTimeTable_B51UVW_M43);
  EXPECT_READS(lastInterval(getIntervalValues_B51UVW_M43), adjustmentTimeTable_B51UVW_M43);
  EXPECT_READS(getAdjustmentTime_B57_M51(0, 0), adjustmentTimeTable_B57_M51);
  EXPECT_READS(lastInterval(getIntervalValues_B57_M51), adjustmentTimeTable_B57_M51);
  EXPECT_READS(getAdjustmentTime_B57_M52(0, 0), adjustmentTimeTable_B57_M52);
  EXPECT_READS(lastInterval(getIntervalValues_B57_M52), adjustmentTimeTable_B57_M52);
  // The last 0 converts to a false flag, which selects the member that fill has marked.
  EXPECT_READS(getSpeedInfo_B51_M21(0, 0, 0, 0), speedInfoTable_B51_M21);
  EXPECT_READS(getSpeedInfo_B51_M22(0, 0, 0, 0), speedInfoTable_B51_M22);
  EXPECT_READS(getSpeedInfo_B51_M23(0, 0, 0, 0), speedInfoTable_B51_M23);
  EXPECT_READS(getSpeedInfo_B51LMN_M31(0, 0, 0, 0), speedInfoTable_B51LMN_M31);
  EXPECT_READS(getSpeedInfo_B51LMN_M32(0, 0, 0, 0), speedInfoTable_B51LMN_M32);
  EXPECT_READS(getSpeedInfo_B51LMN_M33(0, 0, 0, 0), speedInfoTable_B51LMN_M33);
  EXPECT_READS(getSpeedInfo_B51UVW_M41(0, 0, 0, 0), speedInfoTable_B51UVW_M41);
  EXPECT_READS(getSpeedInfo_B51UVW_M42(0, 0, 0, 0), speedInfoTable_B51UVW_M42);
  EXPECT_READS(getSpeedInfo_B51UVW_M43(0, 0, 0, 0), speedInfoTable_B51UVW_M43);
  EXPECT_READS(getSpeedInfo_B57_M51(0, 0, 0, 0), speedInfoTable_B57_M51);
  EXPECT_READS(getSpeedInfo_B57_M52(0, 0, 0, 0), speedInfoTable_B57_M52);
  EXPECT_READS(getColorSwitch_B51(0, 0), colorSwitchTable_B51);
  EXPECT_READS(getColorSwitch_B57(0, 0), colorSwitchTable_B57);
  EXPECT_READS(getProcessingSpeedSwitch_B51(0, 0), processingSpeedSwitchTable_B51);
  EXPECT_READS(getProcessingSpeedSwitch_B57(0, 0), processingSpeedSwitchTable_B57);
  EXPECT_READS(getTemperatureSwitch_B51(0, 0), temperatureSwitchTable_B51);
  EXPECT_READS(getPlexitySwitchTime_B51_M21(0, 0, 0), plexitySwitchTimeTable_B51_M21);
  EXPECT_READS(getPlexitySwitchTime_B51_M22(0, 0, 0), plexitySwitchTimeTable_B51_M22);
  EXPECT_READS(getPlexitySwitchTime_B51_M23(0, 0, 0), plexitySwitchTimeTable_B51_M23);
  EXPECT_READS(getPlexitySwitchTime_B57(0, 0, 0), plexitySwitchTimeTable_B57);
  EXPECT_READS(getSizeSwitch_B51(0, 0, 0, 0), sizeSwitchTable_B51);
  EXPECT_READS(getSizeSwitch_B57(0, 0, 0, 0), sizeSwitchTable_B57);
  EXPECT_READS(getFaceOrientationSwitch_B57(0, 0, 1, 0), faceOrientationSwitchTable_B57);
  EXPECT_READS(getMediaProcessingSpeed_B51(0, 0), mediaProcessingSpeedTable_B51);
  EXPECT_READS(getMediaProcessingSpeed_B57(0, 0), mediaProcessingSpeedTable_B57);
  EXPECT_READS(getTemperatureClass_B51(0, 0), temperatureClassTable_B51);
  // Each mode is tried because the first argument selects a whole table instead of a key within
  // one; a swapped pair of modes would exchange two marks.
  EXPECT_READS(getGlossModeFuserSetting_B57(-4, 0, 0), glossModeFuserSettingTable_B57_m4);
  EXPECT_READS(getGlossModeFuserSetting_B57(-3, 0, 0), glossModeFuserSettingTable_B57_m3);
  EXPECT_READS(getGlossModeFuserSetting_B57(-2, 0, 0), glossModeFuserSettingTable_B57_m2);
  EXPECT_READS(getGlossModeFuserSetting_B57(-1, 0, 0), glossModeFuserSettingTable_B57_m1);
  EXPECT_READS(getGlossModeFuserSetting_B57(0, 0, 0), glossModeFuserSettingTable_B57_0);
  EXPECT_READS(getGlossModeFuserSetting_B57(1, 0, 0), glossModeFuserSettingTable_B57_p1);
  EXPECT_READS(getGlossModeFuserSetting_B57(2, 0, 0), glossModeFuserSettingTable_B57_p2);
  EXPECT_READS(getGlossModeFuserSetting_B57(3, 0, 0), glossModeFuserSettingTable_B57_p3);
  EXPECT_READS(getGlossModeFuserSetting_B57(4, 0, 0), glossModeFuserSettingTable_B57_p4);
  EXPECT_READS(getProductivityModeFuserSetting_B57(2, 0, 0, 0, nullptr),
               productivityModeFuserSettingTable_B57_mode2);
  // Mode 5 has no table of its own and must give the same mark as mode 2.
  EXPECT_READS(getProductivityModeFuserSetting_B57(5, 0, 0, 0, nullptr),
               productivityModeFuserSettingTable_B57_mode2);
  EXPECT_READS(getProductivityModeFuserSetting_B57(4, 0, 0, 0, nullptr),
               productivityModeFuserSettingTable_B57_mode4);
  EXPECT_READS(getProductivityModeFuserSetting_B57(6, 0, 0, 0, nullptr),
               productivityModeFuserSettingTable_B57_mode6);
  EXPECT_READS(getProductivityModeFuserSetting_B57(7, 0, 0, 0, nullptr),
               productivityModeFuserSettingTable_B57_mode7);
  EXPECT_READS(getFuserTemperature_B57(0, 0), fuserTemperatureTable_B57);
  // These exports answer with a difference along a curve, so the two temperatures must be
  // different keys. Going from -1, which holds 0, to 0, which holds the mark, gives exactly the
  // mark; with a mark of 70 that is 70 - 0. Equal temperatures would cancel out and show nothing
  // about the table.
  EXPECT_READS(getFuserWarmupTime_B57(1, -1, 0), fuserWarmupTimeTable_B57_curve1);
  EXPECT_READS(getFuserWarmupTime_B57(0, -1, 0), fuserWarmupTimeTable_B57_default);
  EXPECT_READS(getFuserCooldownTime_B57(1, -1, 0), fuserCooldownTimeTable_B57_curve1);
  EXPECT_READS(getFuserCooldownTime_B57(0, -1, 0), fuserCooldownTimeTable_B57_default);
}

}  // namespace pacewell
