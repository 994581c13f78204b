// Tuning and news items of the newspaper.
#pragma once

#include <string>
#include <vector>

#include "config/Fields.h"
#include "config/RowIndex.h"

struct ConfigNewsOne {
    std::string key;
    std::vector<std::string> buff;  // one or two buff names
    int32_t order = 0;
    RECORD_FIELDS(key, buff, order)
};

struct ConfigGameNews {
    int32_t games = 0;    // redraws a day
    int32_t gamesAD = 0;  // factor of the extra refresh
    int32_t countAD = 0;  // extra refreshes a day
    std::string key_house;
    int32_t count_house = 0;  // units of key_house per further redraw
    std::vector<ConfigNewsOne> trees;
    RECORD_FIELDS(games, gamesAD, countAD, key_house, count_house, trees)

    // Derived by init.
    RowIndex<> mapTree;

    void init() { mapTree.build(trees, &ConfigNewsOne::key); }
    const ConfigNewsOne* find(const std::string& key) const { return mapTree.find(trees, key); }
};
