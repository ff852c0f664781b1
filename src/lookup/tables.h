// The 55 tables: the one place where the functions (src/lookup) and the figures (src/tables) meet.
//
// Each is built when the library is loaded, never changes, and is destroyed when it is unloaded.
// Their order of construction means nothing, so no table may be built from another table object.

#ifndef PACEWELL_LOOKUP_TABLES_H
#define PACEWELL_LOOKUP_TABLES_H

#include "lookup/types.h"

namespace pacewell {

// ProcessingSpeed -> AdjustmentInterval -> time
extern const TwoLevelIntTable adjustmentTimeTable_B51_M21;
extern const TwoLevelIntTable adjustmentTimeTable_B51_M22;
extern const TwoLevelIntTable adjustmentTimeTable_B51_M23;
extern const TwoLevelIntTable adjustmentTimeTable_B51LMN_M31;
extern const TwoLevelIntTable adjustmentTimeTable_B51LMN_M32;
extern const TwoLevelIntTable adjustmentTimeTable_B51LMN_M33;
extern const TwoLevelIntTable adjustmentTimeTable_B51UVW_M41;
extern const TwoLevelIntTable adjustmentTimeTable_B51UVW_M42;
extern const TwoLevelIntTable adjustmentTimeTable_B51UVW_M43;
extern const TwoLevelIntTable adjustmentTimeTable_B57_M51;
extern const TwoLevelIntTable adjustmentTimeTable_B57_M52;

// SheetLength -> MediaType -> MediaWeight -> two speed values
extern const SpeedPairTable speedInfoTable_B51_M21;
extern const SpeedPairTable speedInfoTable_B51_M22;
extern const SpeedPairTable speedInfoTable_B51_M23;
extern const SpeedPairTable speedInfoTable_B51LMN_M31;
extern const SpeedPairTable speedInfoTable_B51LMN_M32;
extern const SpeedPairTable speedInfoTable_B51LMN_M33;
extern const SpeedPairTable speedInfoTable_B51UVW_M41;
extern const SpeedPairTable speedInfoTable_B51UVW_M42;
extern const SpeedPairTable speedInfoTable_B51UVW_M43;

// SheetLength -> MediaWeight -> three speed values
extern const SpeedTripleTable speedInfoTable_B57_M51;
extern const SpeedTripleTable speedInfoTable_B57_M52;

// ColorMode A -> ColorMode B -> time
extern const ColorSwitchTable colorSwitchTable_B51;
extern const ColorSwitchTable colorSwitchTable_B57;

// ProcessingSpeed A -> ProcessingSpeed B -> time
extern const TwoLevelIntTable processingSpeedSwitchTable_B51;
extern const TwoLevelIntTable processingSpeedSwitchTable_B57;

// TemperatureClass A -> TemperatureClass B -> time
extern const TwoLevelIntTable temperatureSwitchTable_B51;

// ProcessingSpeed -> SheetLength -> two times
extern const PlexitySwitchTable plexitySwitchTimeTable_B51_M21;
extern const PlexitySwitchTable plexitySwitchTimeTable_B51_M22;
extern const PlexitySwitchTable plexitySwitchTimeTable_B51_M23;
extern const PlexitySwitchTable plexitySwitchTimeTable_B57;

// ProcessingSpeed -> SheetLength A -> SheetLength B -> two times
extern const SizeSwitchTable sizeSwitchTable_B51;
extern const SizeSwitchTable sizeSwitchTable_B57;

// SheetLength A -> SheetLength B -> two times
extern const SizeSwitchGrid faceOrientationSwitchTable_B57;

// MediaType -> MediaWeight -> ProcessingSpeed, or -1
extern const TwoLevelIntTable mediaProcessingSpeedTable_B51;
extern const TwoLevelIntTable mediaProcessingSpeedTable_B57;

// MediaType -> MediaWeight -> TemperatureClass, or -1
extern const TwoLevelIntTable temperatureClassTable_B51;

// MediaType -> MediaWeight -> FuserSettingCode, for the gloss levels -4 (m4) to 4 (p4)
extern const TwoLevelIntTable glossModeFuserSettingTable_B57_m4;
extern const TwoLevelIntTable glossModeFuserSettingTable_B57_m3;
extern const TwoLevelIntTable glossModeFuserSettingTable_B57_m2;
extern const TwoLevelIntTable glossModeFuserSettingTable_B57_m1;
extern const TwoLevelIntTable glossModeFuserSettingTable_B57_0;
extern const TwoLevelIntTable glossModeFuserSettingTable_B57_p1;
extern const TwoLevelIntTable glossModeFuserSettingTable_B57_p2;
extern const TwoLevelIntTable glossModeFuserSettingTable_B57_p3;
extern const TwoLevelIntTable glossModeFuserSettingTable_B57_p4;

// MediaType -> MediaWeight -> FuserSettingCode and level
extern const FuserSettingTable productivityModeFuserSettingTable_B57_mode2;
extern const FuserSettingTable productivityModeFuserSettingTable_B57_mode4;
extern const FuserSettingTable productivityModeFuserSettingTable_B57_mode6;
extern const FuserSettingTable productivityModeFuserSettingTable_B57_mode7;

// FuserSettingCode -> FuserTemperature and a value that no function reads
extern const FuserTemperatureTable fuserTemperatureTable_B57;

// FuserTemperature -> time accumulated along the curve
extern const FuserTimeCurve fuserWarmupTimeTable_B57_curve1;
extern const FuserTimeCurve fuserWarmupTimeTable_B57_default;
extern const FuserTimeCurve fuserCooldownTimeTable_B57_curve1;
extern const FuserTimeCurve fuserCooldownTimeTable_B57_default;

}  // namespace pacewell

#endif  // PACEWELL_LOOKUP_TABLES_H
