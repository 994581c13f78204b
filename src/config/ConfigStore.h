// The shop's offers.
#pragma once

#include <string>
#include <vector>

#include "config/Fields.h"
#include "config/RowIndex.h"

struct ConfigStoreItem {
    NAMED_ENUM(emStoreItem, Prop_used, Prop_collection)

    std::string name;  // the item or collection piece
    emStoreItem _class = Prop_used;
    int64_t price = 0;  // gold beans
    int64_t count = 0;
    int32_t order = 0;
    std::string info, icon, iconBG, iconClass, bg;
    RECORD_FIELDS(name, _class, price, count, order, info, icon, iconBG, iconClass, bg)
};

struct ConfigStore {
    int64_t timeStoreFlush = 0;  // seconds between free restocks
    int64_t countMaxAD = 0;      // advertisement restocks a day
    std::vector<ConfigStoreItem> trees;
    RECORD_FIELDS(timeStoreFlush, countMaxAD, trees)

    // Derived by init.
    RowIndex<> mapTree;

    void init() { mapTree.build(trees, &ConfigStoreItem::name); }
    const ConfigStoreItem* find(const std::string& name) const { return mapTree.find(trees, name); }
};
