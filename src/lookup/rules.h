// The four ways to read one level of a table. Each yields an entry of the map: its key and its value.
// The three range rules never fail, and rely on no map of any table being empty.
//
//   keys 100, 200, 300     k =  99   100   101   300   301
//   lookupExact                  -   100     -   300     -     (- throws)
//   lookupCeiling              100   100   200   300   300
//   lookupFloor                100   100   100   300   300
//   lookupAbove                100   200   200   300   300

#ifndef PACEWELL_LOOKUP_RULES_H
#define PACEWELL_LOOKUP_RULES_H

#include <stdexcept>

namespace pacewell {

[[noreturn]] inline void throwAbsentKey() {
  throw std::out_of_range("invalid map<K, T> key");
}

// The entry whose key is k. Not map::at, whose message differs between standard libraries.
template <typename Map>
const typename Map::value_type& lookupExact(const Map& map, typename Map::key_type k) {
  const auto entry = map.find(k);
  if (entry == map.end()) {
    throwAbsentKey();
  }
  return *entry;
}

// The entry with the smallest key not below k, or else the last.
template <typename Map>
const typename Map::value_type& lookupCeiling(const Map& map, typename Map::key_type k) {
  auto entry = map.lower_bound(k);
  if (entry == map.end()) {
    --entry;
  }
  return *entry;
}

// The entry with the largest key not above k, or else the first.
template <typename Map>
const typename Map::value_type& lookupFloor(const Map& map, typename Map::key_type k) {
  auto entry = map.upper_bound(k);
  if (entry != map.begin()) {
    --entry;
  }
  return *entry;
}

// The entry with the smallest key above k, or else the last.
template <typename Map>
const typename Map::value_type& lookupAbove(const Map& map, typename Map::key_type k) {
  auto entry = map.upper_bound(k);
  if (entry == map.end()) {
    --entry;
  }
  return *entry;
}

}  // namespace pacewell

#endif  // PACEWELL_LOOKUP_RULES_H
