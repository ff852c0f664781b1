// A host that knows the library only by its file name and the names of its functions.

#include <gtest/gtest.h>

#include "absent_key.h"
#include "loaded_library.h"

namespace {

void useLibrary() {
  const LoadedLibrary library;
  ASSERT_TRUE(LoadedLibrary::isInMemory());
  const auto getIntervalValues = library.find<int*(int, int*)>("getIntervalValues_B51_M21");
  const auto getWarmupTime = library.find<double(int, int, int)>("getFuserWarmupTime_B57");
  const auto freeData = library.find<void(void*)>("freeData");

  int count = 0;
  int* const intervals = getIntervalValues(348, &count);
  ASSERT_EQ(count, 7);
  EXPECT_EQ(intervals[6], 4000);
  freeData(intervals);

  EXPECT_ABSENT_KEY(getIntervalValues(464, &count));
  EXPECT_EQ(getWarmupTime(1, 164, 190), 66.0);
}

TEST(Load, WorksUnloadsAndWorksAgain) {
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    useLibrary();
    EXPECT_FALSE(LoadedLibrary::isInMemory());
  }
}

}  // namespace
