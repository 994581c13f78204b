// Helpers for the lists and name indexes in which the state keeps its records.
#pragma once

#include <algorithm>
#include <vector>

// The pointer or count kept under the key; null or 0 when there is none.
template <class Map, class Key>
typename Map::mapped_type findIn(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

// Puts the records into their own order and links each to its successor.
template <class Record>
void sortAndChain(std::vector<Record*>& records) {
    std::ranges::stable_sort(records, [](const Record* a, const Record* b) { return a->CompareTo(*b) < 0; });
    for (size_t i = 1; i < records.size(); ++i) records[i - 1]->next = records[i];
}

// -1, 0 or 1 as a is below, equal to or above b.
template <class T>
int threeWay(const T& a, const T& b) {
    return (a > b) - (a < b);
}
