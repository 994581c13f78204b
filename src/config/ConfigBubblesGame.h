// The reward bubbles of the home screen.
#pragma once

#include <string>
#include <vector>

#include "config/Fields.h"
#include "config/RowIndex.h"

struct ConfigBubblesItem {
    NAMED_ENUM(emBubbles, BG_Money, BG_Buffer)

    emBubbles kind = BG_Money;
    std::string name;
    std::string key;  // the buff that a buff bubble starts
    std::string icon;
    int64_t value = 0;  // seconds of income that a money bubble pays
    int32_t order = 0;  // read by no rule
    RECORD_FIELDS(kind, name, key, icon, value, order)
};
using emBubbles = ConfigBubblesItem::emBubbles;

struct ConfigBubblesGame {
    std::vector<ConfigBubblesItem> trees;
    float timeMove = 0;      // seconds a bubble takes to rise across the screen
    bool resetTime = false;  // read by no rule
    RECORD_FIELDS(trees, timeMove, resetTime)

    // Derived by init.
    RowIndex<> mapTree;

    void init() { mapTree.build(trees, &ConfigBubblesItem::name); }
    const ConfigBubblesItem* find(const std::string& name) const { return mapTree.find(trees, name); }
};
