// Searches in the lists and maps of the player's state.
#pragma once

#include <algorithm>

namespace reelpath::Lookup {

template <class Range, class Value>
bool Contains(const Range& range, const Value& value) {
    return std::find(range.begin(), range.end(), value) != range.end();
}

// The first record whose `field` is `key`, or null.
template <class Records, class Field>
auto* First(Records& records, Field field, int key) {
    const auto found = std::find_if(records.begin(), records.end(), [&](auto& each) { return (each.*field)() == key; });
    return found == records.end() ? nullptr : &*found;
}

// Null when the map lacks the key.
template <class Map>
auto* At(Map& map, int key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

template <class Map>
const typename Map::mapped_type& AtOrEmpty(const Map& map, int key) {
    static const typename Map::mapped_type kEmpty;
    const auto* found = At(map, key);
    return found ? *found : kEmpty;
}

}  // namespace reelpath::Lookup
