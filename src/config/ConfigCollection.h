// The collection sets and their pieces.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "config/Fields.h"

struct ConfigCollectionGroup;

struct ConfigCollectionItem {
    std::string name, info, icon;
    std::string targetHouse;  // empty means every business
    int64_t addValue = 0;     // bonus in hundredths of a percent
    std::vector<int32_t> CollectionLevelUpgrade;
    RECORD_FIELDS(name, info, icon, targetHouse, addValue, CollectionLevelUpgrade)

    const ConfigCollectionGroup* configCollectionGroup = nullptr;  // set by init

    // The chance out of 10,000 that a piece at this star level gains a star; 0 at the top.
    int32_t PercentLevel(int64_t level) const;
};

struct ConfigCollectionGroup {
    std::string name, info;
    bool hide = false;
    std::string icon;
    std::string targetHouse;       // empty means every business
    int64_t addValue = 0;          // set bonus in hundredths of a percent
    int32_t doubleStarsValue = 3;  // growth factor of the bonus per star level
    std::vector<ConfigCollectionItem> trees;
    RECORD_FIELDS(name, info, hide, icon, targetHouse, addValue, doubleStarsValue, trees)
};

struct ConfigCollection {
    std::vector<ConfigCollectionGroup> trees;
    int32_t exchange = 0;  // copies of a top-level piece paid for one exchange
    RECORD_FIELDS(trees, exchange)

    // Derived by init.
    std::unordered_map<std::string, const ConfigCollectionItem*> mapTree;

    void init();
    const ConfigCollectionItem* find(const std::string& name) const;
};
