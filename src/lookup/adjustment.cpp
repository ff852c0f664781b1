// Which adjustments recur at a processing speed, and what each costs.

#include "pacewell.h"

#include <cstdlib>
#include <new>

#include "lookup/rules.h"
#include "lookup/tables.h"

using namespace pacewell;

namespace {

int adjustmentTime(const TwoLevelIntTable& table, ProcessingSpeed processingSpeed,
                   AdjustmentInterval interval) {
  const auto& byInterval = lookupExact(table, processingSpeed).second;
  return lookupExact(byInterval, interval).second;
}

int* intervalValues(const TwoLevelIntTable& table, ProcessingSpeed processingSpeed, int* count) {
  const auto& byInterval = lookupExact(table, processingSpeed).second;
  if (count == nullptr) {
    return nullptr;  // nothing marks the array's end, so it is of no use without its length
  }
  auto* const intervals = static_cast<int*>(std::malloc(byInterval.size() * sizeof(int)));
  if (intervals == nullptr) {
    throw std::bad_alloc();
  }
  int length = 0;
  for (const auto& entry : byInterval) {
    intervals[length++] = entry.first;
  }
  *count = length;
  return intervals;
}

}  // namespace

extern "C" {

int getAdjustmentTime_B51_M21(int processingSpeed, int interval) PACEWELL_THROWS {
  return adjustmentTime(adjustmentTimeTable_B51_M21, processingSpeed, interval);
}

int getAdjustmentTime_B51_M22(int processingSpeed, int interval) PACEWELL_THROWS {
  return adjustmentTime(adjustmentTimeTable_B51_M22, processingSpeed, interval);
}

int getAdjustmentTime_B51_M23(int processingSpeed, int interval) PACEWELL_THROWS {
  return adjustmentTime(adjustmentTimeTable_B51_M23, processingSpeed, interval);
}

int getAdjustmentTime_B51LMN_M31(int processingSpeed, int interval) PACEWELL_THROWS {
  return adjustmentTime(adjustmentTimeTable_B51LMN_M31, processingSpeed, interval);
}

int getAdjustmentTime_B51LMN_M32(int processingSpeed, int interval) PACEWELL_THROWS {
  return adjustmentTime(adjustmentTimeTable_B51LMN_M32, processingSpeed, interval);
}

int getAdjustmentTime_B51LMN_M33(int processingSpeed, int interval) PACEWELL_THROWS {
  return adjustmentTime(adjustmentTimeTable_B51LMN_M33, processingSpeed, interval);
}

int getAdjustmentTime_B51UVW_M41(int processingSpeed, int interval) PACEWELL_THROWS {
  return adjustmentTime(adjustmentTimeTable_B51UVW_M41, processingSpeed, interval);
}

int getAdjustmentTime_B51UVW_M42(int processingSpeed, int interval) PACEWELL_THROWS {
  return adjustmentTime(adjustmentTimeTable_B51UVW_M42, processingSpeed, interval);
}

int getAdjustmentTime_B51UVW_M43(int processingSpeed, int interval) PACEWELL_THROWS {
  return adjustmentTime(adjustmentTimeTable_B51UVW_M43, processingSpeed, interval);
}

int getAdjustmentTime_B57_M51(int processingSpeed, int interval) PACEWELL_THROWS {
  return adjustmentTime(adjustmentTimeTable_B57_M51, processingSpeed, interval);
}

int getAdjustmentTime_B57_M52(int processingSpeed, int interval) PACEWELL_THROWS {
  return adjustmentTime(adjustmentTimeTable_B57_M52, processingSpeed, interval);
}

int* getIntervalValues_B51_M21(int processingSpeed, int* count) PACEWELL_THROWS {
  return intervalValues(adjustmentTimeTable_B51_M21, processingSpeed, count);
}

int* getIntervalValues_B51_M22(int processingSpeed, int* count) PACEWELL_THROWS {
  return intervalValues(adjustmentTimeTable_B51_M22, processingSpeed, count);
}

int* getIntervalValues_B51_M23(int processingSpeed, int* count) PACEWELL_THROWS {
  return intervalValues(adjustmentTimeTable_B51_M23, processingSpeed, count);
}

int* getIntervalValues_B51LMN_M31(int processingSpeed, int* count) PACEWELL_THROWS {
  return intervalValues(adjustmentTimeTable_B51LMN_M31, processingSpeed, count);
}

int* getIntervalValues_B51LMN_M32(int processingSpeed, int* count) PACEWELL_THROWS {
  return intervalValues(adjustmentTimeTable_B51LMN_M32, processingSpeed, count);
}

int* getIntervalValues_B51LMN_M33(int processingSpeed, int* count) PACEWELL_THROWS {
  return intervalValues(adjustmentTimeTable_B51LMN_M33, processingSpeed, count);
}

int* getIntervalValues_B51UVW_M41(int processingSpeed, int* count) PACEWELL_THROWS {
  return intervalValues(adjustmentTimeTable_B51UVW_M41, processingSpeed, count);
}

int* getIntervalValues_B51UVW_M42(int processingSpeed, int* count) PACEWELL_THROWS {
  return intervalValues(adjustmentTimeTable_B51UVW_M42, processingSpeed, count);
}

int* getIntervalValues_B51UVW_M43(int processingSpeed, int* count) PACEWELL_THROWS {
  return intervalValues(adjustmentTimeTable_B51UVW_M43, processingSpeed, count);
}

int* getIntervalValues_B57_M51(int processingSpeed, int* count) PACEWELL_THROWS {
  return intervalValues(adjustmentTimeTable_B57_M51, processingSpeed, count);
}

int* getIntervalValues_B57_M52(int processingSpeed, int* count) PACEWELL_THROWS {
  return intervalValues(adjustmentTimeTable_B57_M52, processingSpeed, count);
}

void freeData(void* data) {
  std::free(data);
}

}  // extern "C"
