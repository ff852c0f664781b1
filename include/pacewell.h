// Pacewell: timing tables of the printer engines B51 and B57, one question per call.
//
// Names      End in the engine and, where models differ, the model. Engine B51 has three lines: B51 (M21
//            to M23), B51LMN (M31 to M33) and B51UVW (M41 to M43); a name that ends in _B51 serves all
//            three. Engine B57 has the models M51 and M52.
// Keys       An exact key must be one of the values listed for it. A sheet length or a media weight is
//            matched by class instead and never fails: it is rounded up (B51) or down (B57) to a stored
//            key, and beyond either end takes the key at that end.
// Errors     An exact key that is absent throws std::out_of_range("invalid map<K, T> key"), and the call
//            writes nothing. There are no error codes. Only C++ built with the library's toolchain and
//            runtime can catch the exception; any other caller must pass valid keys. A function without
//            PACEWELL_THROWS never throws.
// Flags      Are bool. A caller that passes a 32-bit word in its place sets the flag with a non-zero
//            lowest byte: 2 and 0xFF are set, 0x100 is clear.
// Units      Sheet lengths are in tenths of a millimetre (2970 is 297 mm). No other unit is fixed.
// Ownership  Only getIntervalValues_* allocates. The caller releases its result with freeData.
// Null       Every pointer argument may be null; each function says what it does then.
// Threads    Nothing changes between load and unload: any number of threads may call at once.

#ifndef PACEWELL_H
#define PACEWELL_H

#ifndef __cplusplus
#include <stdbool.h>
#endif

#ifdef PACEWELL_BUILDING_LIBRARY
// The library takes the whole word, since a compiler may assume that a bool holds nothing but 0 or 1.
typedef unsigned int PacewellFlag;
#else
typedef bool PacewellFlag;
#endif

#if !defined(_WIN32)
#define PACEWELL_API __attribute__((visibility("default")))
#elif defined(PACEWELL_BUILDING_LIBRARY)
#define PACEWELL_API __declspec(dllexport)
#else
#define PACEWELL_API __declspec(dllimport)
#endif

#ifdef __cplusplus
// Without this, a compiler run with /EHsc assumes that C linkage means no exception, and drops the catch.
#define PACEWELL_THROWS noexcept(false)
extern "C" {
#else
#define PACEWELL_THROWS
#endif

// ---- Media ------------------------------------------------------------------------------------------------

// The processing speed of a medium, which is the processingSpeed of the functions below: 174, 248 or 348
// on B51, or -1 if B51 does not support the medium; always 464 on B57. Check for -1: it is no key.
//   mediaType    exact: 0 to 11 on B51, 0 to 12 on B57
//   mediaWeight  by class
// getMediaProcessingSpeed_B51(0, 80) == 348; getMediaProcessingSpeed_B51(1, 70) == -1
PACEWELL_API int getMediaProcessingSpeed_B51(int mediaType, int mediaWeight) PACEWELL_THROWS;
PACEWELL_API int getMediaProcessingSpeed_B57(int mediaType, int mediaWeight) PACEWELL_THROWS;

// The temperature class of a medium, 0 to 19, or -1 for just those media whose processing speed is -1.
//   mediaType    exact: 0 to 11
//   mediaWeight  by class
// getTemperatureClass_B51(0, 80) == 6
PACEWELL_API int getTemperatureClass_B51(int mediaType, int mediaWeight) PACEWELL_THROWS;

// ---- Speed ------------------------------------------------------------------------------------------------

// A B51 model's speed value for a sheet. It is not a processing speed, and is the key of nothing.
//   sheetLength   by class
//   mediaType     exact: 0 to 11, but 7 only for lengths up to 4877
//   mediaWeight   by class; a medium that B51 does not support gets an answer too
//   selectSecond  returns the second of the two stored values, not the first
// getSpeedInfo_B51_M21(4200, 1, 128, false) == 26.3; getSpeedInfo_B51_M21(4200, 1, 128, true) == 27.6
PACEWELL_API double getSpeedInfo_B51_M21(int sheetLength, int mediaType, int mediaWeight,
                                         PacewellFlag selectSecond) PACEWELL_THROWS;
PACEWELL_API double getSpeedInfo_B51_M22(int sheetLength, int mediaType, int mediaWeight,
                                         PacewellFlag selectSecond) PACEWELL_THROWS;
PACEWELL_API double getSpeedInfo_B51_M23(int sheetLength, int mediaType, int mediaWeight,
                                         PacewellFlag selectSecond) PACEWELL_THROWS;
PACEWELL_API double getSpeedInfo_B51LMN_M31(int sheetLength, int mediaType, int mediaWeight,
                                            PacewellFlag selectSecond) PACEWELL_THROWS;
PACEWELL_API double getSpeedInfo_B51LMN_M32(int sheetLength, int mediaType, int mediaWeight,
                                            PacewellFlag selectSecond) PACEWELL_THROWS;
PACEWELL_API double getSpeedInfo_B51LMN_M33(int sheetLength, int mediaType, int mediaWeight,
                                            PacewellFlag selectSecond) PACEWELL_THROWS;
PACEWELL_API double getSpeedInfo_B51UVW_M41(int sheetLength, int mediaType, int mediaWeight,
                                            PacewellFlag selectSecond) PACEWELL_THROWS;
PACEWELL_API double getSpeedInfo_B51UVW_M42(int sheetLength, int mediaType, int mediaWeight,
                                            PacewellFlag selectSecond) PACEWELL_THROWS;
PACEWELL_API double getSpeedInfo_B51UVW_M43(int sheetLength, int mediaType, int mediaWeight,
                                            PacewellFlag selectSecond) PACEWELL_THROWS;

// A B57 model's speed value for a sheet: of three stored values the third if selectThird is set, else the
// first if selectFirst is set, else the second.
//   sheetLength, mediaWeight  by class
// M51's value for the lengths 4699 to 4825 at weights up to 220 is interpolated.
// getSpeedInfo_B57_M52(1820, 60, false, true) == 113.8
PACEWELL_API double getSpeedInfo_B57_M51(int sheetLength, int mediaWeight, PacewellFlag selectThird,
                                         PacewellFlag selectFirst);
PACEWELL_API double getSpeedInfo_B57_M52(int sheetLength, int mediaWeight, PacewellFlag selectThird,
                                         PacewellFlag selectFirst);

// ---- Adjustments ------------------------------------------------------------------------------------------

// The intervals at which a model's adjustments recur: a new array in ascending order, never empty, which
// the caller releases with freeData. If it cannot be allocated, throws std::bad_alloc and writes nothing.
//   processingSpeed  exact: 174, 248 or 348 on B51, 464 on B57
//   count            receives the array's length; if null, a valid speed returns null and allocates nothing
// getIntervalValues_B51_M21(348, &count) gives {42, 50, 150, 200, 400, 1000, 4000} and count == 7
PACEWELL_API int* getIntervalValues_B51_M21(int processingSpeed, int* count) PACEWELL_THROWS;
PACEWELL_API int* getIntervalValues_B51_M22(int processingSpeed, int* count) PACEWELL_THROWS;
PACEWELL_API int* getIntervalValues_B51_M23(int processingSpeed, int* count) PACEWELL_THROWS;
PACEWELL_API int* getIntervalValues_B51LMN_M31(int processingSpeed, int* count) PACEWELL_THROWS;
PACEWELL_API int* getIntervalValues_B51LMN_M32(int processingSpeed, int* count) PACEWELL_THROWS;
PACEWELL_API int* getIntervalValues_B51LMN_M33(int processingSpeed, int* count) PACEWELL_THROWS;
PACEWELL_API int* getIntervalValues_B51UVW_M41(int processingSpeed, int* count) PACEWELL_THROWS;
PACEWELL_API int* getIntervalValues_B51UVW_M42(int processingSpeed, int* count) PACEWELL_THROWS;
PACEWELL_API int* getIntervalValues_B51UVW_M43(int processingSpeed, int* count) PACEWELL_THROWS;
PACEWELL_API int* getIntervalValues_B57_M51(int processingSpeed, int* count) PACEWELL_THROWS;
PACEWELL_API int* getIntervalValues_B57_M52(int processingSpeed, int* count) PACEWELL_THROWS;

// Releases an array from getIntervalValues_*, once; null does nothing. Never use free or delete for it:
// the library's heap may not be the caller's.
PACEWELL_API void freeData(void* data);

// The time that one adjustment costs.
//   processingSpeed  exact: 174, 248 or 348 on B51, 464 on B57
//   interval         exact: one that the same model's getIntervalValues_* lists for that speed
// getAdjustmentTime_B51_M21(348, 4000) == 98000
PACEWELL_API int getAdjustmentTime_B51_M21(int processingSpeed, int interval) PACEWELL_THROWS;
PACEWELL_API int getAdjustmentTime_B51_M22(int processingSpeed, int interval) PACEWELL_THROWS;
PACEWELL_API int getAdjustmentTime_B51_M23(int processingSpeed, int interval) PACEWELL_THROWS;
PACEWELL_API int getAdjustmentTime_B51LMN_M31(int processingSpeed, int interval) PACEWELL_THROWS;
PACEWELL_API int getAdjustmentTime_B51LMN_M32(int processingSpeed, int interval) PACEWELL_THROWS;
PACEWELL_API int getAdjustmentTime_B51LMN_M33(int processingSpeed, int interval) PACEWELL_THROWS;
PACEWELL_API int getAdjustmentTime_B51UVW_M41(int processingSpeed, int interval) PACEWELL_THROWS;
PACEWELL_API int getAdjustmentTime_B51UVW_M42(int processingSpeed, int interval) PACEWELL_THROWS;
PACEWELL_API int getAdjustmentTime_B51UVW_M43(int processingSpeed, int interval) PACEWELL_THROWS;
PACEWELL_API int getAdjustmentTime_B57_M51(int processingSpeed, int interval) PACEWELL_THROWS;
PACEWELL_API int getAdjustmentTime_B57_M52(int processingSpeed, int interval) PACEWELL_THROWS;

// ---- Change costs -----------------------------------------------------------------------------------------
// Each returns the time that a change between two sheets costs, 0 if it costs nothing. A and B are not
// interchangeable; which of them describes the earlier sheet is not fixed.

// A change of colour mode.
//   colorModeA, colorModeB  exact: 0, 1 or 2, but the pair (2, 1) is absent on both engines
// getColorSwitch_B51(0, 2) == 9584
PACEWELL_API int getColorSwitch_B51(int colorModeA, int colorModeB) PACEWELL_THROWS;
PACEWELL_API int getColorSwitch_B57(int colorModeA, int colorModeB) PACEWELL_THROWS;

// A change of processing speed.
//   processingSpeedA, processingSpeedB  exact: 174, 248 or 348 on B51, 464 on B57
// getProcessingSpeedSwitch_B51(348, 248) == 6827
PACEWELL_API int getProcessingSpeedSwitch_B51(int processingSpeedA, int processingSpeedB) PACEWELL_THROWS;
PACEWELL_API int getProcessingSpeedSwitch_B57(int processingSpeedA, int processingSpeedB) PACEWELL_THROWS;

// A change of temperature class.
//   temperatureClassA, temperatureClassB  exact: 0 to 19
// getTemperatureSwitch_B51(0, 19) == 32000
PACEWELL_API int getTemperatureSwitch_B51(int temperatureClassA, int temperatureClassB) PACEWELL_THROWS;

// A change between simplex and duplex. The lines B51LMN and B51UVW have no such function.
//   processingSpeed  exact: 174, 248 or 348 on B51, 464 on B57
//   sheetLength      by class
//   selectSecond     returns the second of the two stored times, which is always 0, not the first
// getPlexitySwitchTime_B51_M21(348, 2159, false) == 3187
PACEWELL_API int getPlexitySwitchTime_B51_M21(int processingSpeed, int sheetLength,
                                              PacewellFlag selectSecond) PACEWELL_THROWS;
PACEWELL_API int getPlexitySwitchTime_B51_M22(int processingSpeed, int sheetLength,
                                              PacewellFlag selectSecond) PACEWELL_THROWS;
PACEWELL_API int getPlexitySwitchTime_B51_M23(int processingSpeed, int sheetLength,
                                              PacewellFlag selectSecond) PACEWELL_THROWS;
PACEWELL_API int getPlexitySwitchTime_B57(int processingSpeed, int sheetLength,
                                          PacewellFlag selectSecond) PACEWELL_THROWS;

// A change of sheet length. It costs nothing unless the key that B reads is below the key that A reads.
//   processingSpeed  exact: 174, 248 or 348 on B51, 464 on B57
//   sheetLengthA     by class
//   sheetLengthB     by class, but on B57 it reads the next key strictly above it (or else the last)
//   selectSecond     returns the second of the two stored times, not the first, which on B57 is always 0
// getSizeSwitch_B51(174, 4877, 1820, false) == 1016; getSizeSwitch_B57(464, 4877, 4826, true) == 0
PACEWELL_API int getSizeSwitch_B51(int processingSpeed, int sheetLengthA, int sheetLengthB,
                                   PacewellFlag selectSecond) PACEWELL_THROWS;
PACEWELL_API int getSizeSwitch_B57(int processingSpeed, int sheetLengthA, int sheetLengthB,
                                   PacewellFlag selectSecond) PACEWELL_THROWS;

// A change of face orientation: 0 if both flags are set or both clear, else the stored time that the set
// flag names. The second is always 0.
//   sheetLengthA, sheetLengthB  by class
// getFaceOrientationSwitch_B57(4877, 1820, true, false) == 1288
PACEWELL_API int getFaceOrientationSwitch_B57(int sheetLengthA, int sheetLengthB, PacewellFlag selectFirst,
                                              PacewellFlag selectSecond);

// ---- Fuser ------------------------------------------------------------------------------------------------

// The fuser setting code that a medium needs at a gloss level.
//   glossLevel   exact: -4 to 4
//   mediaType    exact: 0 to 12
//   mediaWeight  by class
// getGlossModeFuserSetting_B57(0, 0, 60) == 36
PACEWELL_API int getGlossModeFuserSetting_B57(int glossLevel, int mediaType, int mediaWeight) PACEWELL_THROWS;

// The fuser setting code that a medium needs in a productivity mode. The modes 0, 1 and 3 return 0,
// which is no setting code, whatever the other arguments, and write nothing.
//   productivityMode  exact: 0 to 7
//   mediaType         exact: 0 to 12
//   mediaWeight       by class
//   wantLevel         writes a level, 4 to 7, to *levelOut, unless levelOut is null
// getProductivityModeFuserSetting_B57(2, 0, 60, true, &level) == 27, and level == 5
PACEWELL_API int getProductivityModeFuserSetting_B57(int productivityMode, int mediaType, int mediaWeight,
                                                     PacewellFlag wantLevel, int* levelOut) PACEWELL_THROWS;

// The fuser temperature of a setting code, 144 to 190. Every curve below accepts it.
//   ignored           is never read
//   fuserSettingCode  exact: 1 to 63
// getFuserTemperature_B57(0, 36) == 164
PACEWELL_API int getFuserTemperature_B57(int ignored, int fuserSettingCode) PACEWELL_THROWS;

// The time that the fuser needs from one temperature to another. It is negative for warming up to a lower
// temperature or cooling down to a higher one.
//   curve                           1 chooses curve 1, any other value the default curve
//   fromTemperature, toTemperature  exact: 110 to 190; on curve 1 from 120 (warm-up) or 135 (cool-down)
// getFuserWarmupTime_B57(1, 164, 190) == 66; getFuserCooldownTime_B57(1, 150, 190) == -196
PACEWELL_API double getFuserWarmupTime_B57(int curve, int fromTemperature, int toTemperature) PACEWELL_THROWS;
PACEWELL_API double getFuserCooldownTime_B57(int curve, int fromTemperature,
                                             int toTemperature) PACEWELL_THROWS;

#ifdef __cplusplus
}  // extern "C"
#endif

#endif  // PACEWELL_H
