// What a lookup costs beside a hand-written walk of the same maps, how it scales, and what loading costs.
// Both sides are called through a pointer, on the same keys.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <iterator>
#include <random>
#include <vector>

#include "loaded_library.h"
#include "lookup/tables.h"

namespace {

// The two three-level families, the deepest there are: three keys and a flag.
template <typename Result>
using Lookup = Result(int, int, int, bool);

struct Keys {
  int first, second, third;
  bool flag;
};

// In random order, and too many for the branch predictor to learn.
template <typename MakeKeys>
std::vector<Keys> randomKeys(MakeKeys makeKeys) {
  std::mt19937 random(1);
  const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
  std::vector<Keys> keys(std::size_t{1} << 16);
  for (Keys& k : keys) {
    k = makeKeys(between);
  }
  return keys;
}

const std::vector<Keys> kSpeedInfoKeys = randomKeys([](auto between) {
  return Keys{between(1800, 4877), between(0, 11), between(50, 320), between(0, 1) == 1};
});

const std::vector<Keys> kSizeSwitchKeys = randomKeys([](auto between) {
  const int speeds[] = {174, 248, 348};
  return Keys{speeds[between(0, 2)], between(1800, 5000), between(1800, 5000), between(0, 1) == 1};
});

template <typename Map>
const auto& roundedUp(const Map& map, int key) {
  const auto entry = map.lower_bound(key);
  return (entry == map.end() ? std::prev(entry) : entry)->second;
}

double speedInfoByHand(int length, int type, int weight, bool second) {
  const auto& speeds = roundedUp(roundedUp(pacewell::speedInfoTable_B51_M21, length).at(type), weight);
  return second ? speeds.second : speeds.first;
}

int sizeSwitchByHand(int speed, int lengthA, int lengthB, bool second) {
  const auto& times = roundedUp(roundedUp(pacewell::sizeSwitchTable_B51.at(speed), lengthA), lengthB);
  return second ? times.second : times.first;
}

template <typename Result>
void measure(benchmark::State& state, Lookup<Result>* lookup, const std::vector<Keys>& keys) {
  benchmark::DoNotOptimize(lookup);
  while (state.KeepRunningBatch(static_cast<benchmark::IterationCount>(keys.size()))) {
    for (const Keys& k : keys) {
      benchmark::DoNotOptimize(lookup(k.first, k.second, k.third, k.flag));
    }
  }
  state.SetItemsProcessed(state.iterations());
}

void speedInfo(benchmark::State& state) {
  const LoadedLibrary library;
  measure(state, library.find<Lookup<double>>("getSpeedInfo_B51_M21"), kSpeedInfoKeys);
}

void sizeSwitch(benchmark::State& state) {
  const LoadedLibrary library;
  measure(state, library.find<Lookup<int>>("getSizeSwitch_B51"), kSizeSwitchKeys);
}

void speedInfoHandWritten(benchmark::State& state) {
  measure(state, speedInfoByHand, kSpeedInfoKeys);
}

void sizeSwitchHandWritten(benchmark::State& state) {
  measure(state, sizeSwitchByHand, kSizeSwitchKeys);
}

void loadAndUnload(benchmark::State& state) {
  while (state.KeepRunning()) {
    const LoadedLibrary library;
  }
}

BENCHMARK(speedInfoHandWritten)->UseRealTime();
BENCHMARK(speedInfo)->UseRealTime()->Threads(1)->Threads(4);
BENCHMARK(sizeSwitchHandWritten)->UseRealTime();
BENCHMARK(sizeSwitch)->UseRealTime();
BENCHMARK(loadAndUnload)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
