// Calls the library as a foreign caller does: without the header, and with a whole word for each flag.

#include <gtest/gtest.h>

#include <cstdint>

using Word = std::uint32_t;

extern "C" {
// These declarations use a 32-bit word where the header has its flag type, so the header cannot be
// included here as well: C linkage allows one signature per name. They still link, because a C
// symbol carries no parameter types.
double getSpeedInfo_B51_M21(int, int, int, Word);
double getSpeedInfo_B57_M52(int, int, Word, Word);
int getPlexitySwitchTime_B51_M21(int, int, Word);
int getPlexitySwitchTime_B57(int, int, Word);
int getSizeSwitch_B51(int, int, int, Word);
int getSizeSwitch_B57(int, int, int, Word);
int getFaceOrientationSwitch_B57(int, int, Word, Word);
int getProductivityModeFuserSetting_B57(int, int, int, Word, int*);
}

namespace {

// clang-format off
constexpr struct { Word word; bool set; } kFlags[] = {
    {0, false}, {0x100, false}, {0xFFFFFF00, false},
    {1, true},  {2, true},      {0xFF, true},        {0xABCDEF80, true},
};
// clang-format on

TEST(Flags, OnlyTheLowestByteCounts) {
  // 0x100 and 0xFFFFFF00 count as clear because their lowest byte is 0. 0xABCDEF80 counts as set
  // because its lowest byte is 0x80: any nonzero byte will do, not just 1.
  for (const auto& [word, set] : kFlags) {
    SCOPED_TRACE(word);
    EXPECT_EQ(getSpeedInfo_B51_M21(4200, 1, 128, word), set ? 27.6 : 26.3);
    // The cell for length 1820 and weight 60 is {113.8, 101.3, 102.9}. With both flags clear the
    // second value is read, the first flag selects the third value, and the second flag selects
    // the first.
    EXPECT_EQ(getSpeedInfo_B57_M52(1820, 60, word, 0), set ? 102.9 : 101.3);
    EXPECT_EQ(getSpeedInfo_B57_M52(1820, 60, 0, word), set ? 113.8 : 101.3);
    EXPECT_EQ(getPlexitySwitchTime_B51_M21(348, 2159, word), set ? 0 : 3187);
    EXPECT_EQ(getPlexitySwitchTime_B57(464, 2159, word), set ? 0 : 11558);
    EXPECT_EQ(getSizeSwitch_B51(174, 4877, 1820, word), set ? 1457 : 1016);
    EXPECT_EQ(getSizeSwitch_B57(464, 4877, 1820, word), set ? 1500 : 0);

    // Set to 0 again for each word, since the call leaves it alone when the flag is clear.
    int level = 0;
    getProductivityModeFuserSetting_B57(2, 0, 60, word, &level);
    EXPECT_EQ(level, set ? 5 : 0);
  }
}

TEST(Flags, TwoFlagsAreComparedAsSetOrClear) {
  for (const auto& first : kFlags) {
    for (const auto& second : kFlags) {
      // Words such as 1 and 2 differ but are both set, so the pair must cost 0. Of the 49 pairs,
      // the 12 with a set first word and a clear second one cost 1288.
      EXPECT_EQ(getFaceOrientationSwitch_B57(4877, 1820, first.word, second.word),
                first.set && !second.set ? 1288 : 0)
          << first.word << ", " << second.word;
    }
  }
}

}  // namespace
