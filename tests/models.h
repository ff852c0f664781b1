// The per-model exports as lists, for the tests that hold for every model.

#ifndef PACEWELL_TESTS_MODELS_H
#define PACEWELL_TESTS_MODELS_H

#include <pacewell.h>

#include <vector>

struct AdjustmentFunctions {
  decltype(&getIntervalValues_B51_M21) intervalValues;
  decltype(&getAdjustmentTime_B51_M21) time;

  // The library allocates the array and writes its length to count, so the call has to finish
  // before count is read. The caller then owns the array and must give it back through freeData.
  // Callers of this method get a vector of their own and have nothing to free.
  std::vector<int> intervals(int processingSpeed) const {
    int count = 0;
    int* const array = intervalValues(processingSpeed, &count);
    // The values must be copied before freeData, since the pointer is dead afterwards.
    std::vector<int> copy(array, array + count);
    freeData(array);
    return copy;
  }
};

// SpeedInfo is a function type, hence the pointer member. It is a parameter because the B51
// functions take a media type and one flag, while the B57 functions take no type and two flags, so
// one array cannot hold both.
template <typename SpeedInfo>
struct Model {
  const char* name;
  AdjustmentFunctions adjustments;
  SpeedInfo* speedInfo;
};

// M21 has to stay first, because the thread test takes element 0 and pairs its intervals with
// getAdjustmentTime_B51_M21. The names are also keys into the expected speeds of the speed test.
inline const Model<decltype(getSpeedInfo_B51_M21)> kB51Models[] = {
    {"M21", {getIntervalValues_B51_M21, getAdjustmentTime_B51_M21}, getSpeedInfo_B51_M21},
    {"M22", {getIntervalValues_B51_M22, getAdjustmentTime_B51_M22}, getSpeedInfo_B51_M22},
    {"M23", {getIntervalValues_B51_M23, getAdjustmentTime_B51_M23}, getSpeedInfo_B51_M23},
    {"M31", {getIntervalValues_B51LMN_M31, getAdjustmentTime_B51LMN_M31}, getSpeedInfo_B51LMN_M31},
    {"M32", {getIntervalValues_B51LMN_M32, getAdjustmentTime_B51LMN_M32}, getSpeedInfo_B51LMN_M32},
    {"M33", {getIntervalValues_B51LMN_M33, getAdjustmentTime_B51LMN_M33}, getSpeedInfo_B51LMN_M33},
    {"M41", {getIntervalValues_B51UVW_M41, getAdjustmentTime_B51UVW_M41}, getSpeedInfo_B51UVW_M41},
    {"M42", {getIntervalValues_B51UVW_M42, getAdjustmentTime_B51UVW_M42}, getSpeedInfo_B51UVW_M42},
    {"M43", {getIntervalValues_B51UVW_M43, getAdjustmentTime_B51UVW_M43}, getSpeedInfo_B51UVW_M43},
};

inline const Model<decltype(getSpeedInfo_B57_M51)> kB57Models[] = {
    {"M51", {getIntervalValues_B57_M51, getAdjustmentTime_B57_M51}, getSpeedInfo_B57_M51},
    {"M52", {getIntervalValues_B57_M52, getAdjustmentTime_B57_M52}, getSpeedInfo_B57_M52},
};

#endif  // PACEWELL_TESTS_MODELS_H
