// What a table is: ordered maps, one to three levels deep, with a number or a small record as the leaf.

#ifndef PACEWELL_LOOKUP_TYPES_H
#define PACEWELL_LOOKUP_TYPES_H

#include <cstdint>
#include <map>

namespace pacewell {

// These names say what an int means; they are not types of their own.
using ProcessingSpeed = int;
using SheetLength = int;  // tenths of a millimetre
using MediaType = int;
using MediaWeight = int;  // a class's upper bound in the B51 tables, its lower bound in the B57 tables
using AdjustmentInterval = int;
using TemperatureClass = int;
using FuserSettingCode = int;
using FuserTemperature = int;
using GlossLevel = int;
using ProductivityMode = int;

// The underlying type is fixed so that any int a caller passes converts with its value intact.
enum class ColorMode : std::int32_t { kMode0 = 0, kMode1 = 1, kMode2 = 2 };

struct SpeedPair {
  double first;
  double second;
};

struct SpeedTriple {
  double first;
  double second;
  double third;
};

struct IntPair {
  int first;
  int second;
};

using TwoLevelIntTable = std::map<int, std::map<int, int>>;
using ColorSwitchTable = std::map<ColorMode, std::map<ColorMode, int>>;
using SpeedPairTable = std::map<SheetLength, std::map<MediaType, std::map<MediaWeight, SpeedPair>>>;
using SpeedTripleTable = std::map<SheetLength, std::map<MediaWeight, SpeedTriple>>;
using PlexitySwitchTable = std::map<ProcessingSpeed, std::map<SheetLength, IntPair>>;
using SizeSwitchGrid = std::map<SheetLength, std::map<SheetLength, IntPair>>;
using SizeSwitchTable = std::map<ProcessingSpeed, SizeSwitchGrid>;
using FuserTimeCurve = std::map<FuserTemperature, double>;
using FuserTemperatureTable = std::map<FuserSettingCode, IntPair>;
using FuserSettingTable = std::map<MediaType, std::map<MediaWeight, IntPair>>;

}  // namespace pacewell

#endif  // PACEWELL_LOOKUP_TYPES_H
