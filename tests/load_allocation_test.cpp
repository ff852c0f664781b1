#include <gtest/gtest.h>

#include "heap_probe.h"
#include "loaded_library.h"

namespace {

// Over all levels of all 55 tables.
constexpr long kMapEntries = 9294;

HeapProbe loadAndUnload() {
  heapProbe = {};
  { const LoadedLibrary library; }
  return heapProbe;
}

TEST(Load, AllocatesAboutOncePerMapEntryAndUnloadReleasesItAll) {
  // glibc's loader keeps a few blocks of its own from the first two loads.
  loadAndUnload();
  loadAndUnload();
  const HeapProbe used = loadAndUnload();
  EXPECT_GE(used.allocations, kMapEntries);
  EXPECT_LE(used.allocations, kMapEntries * 5 / 4);
  EXPECT_EQ(used.releases, used.allocations);
}

}  // namespace
