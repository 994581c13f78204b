// The recipes that join fragments into an item.
#pragma once

#include <string>
#include <vector>

#include "config/Fields.h"
#include "config/RowIndex.h"

struct ConfigFragmentItem {
    std::string name, info;
    int32_t valueMax = 0;  // read by no rule
    std::string nameTarget;
    std::vector<std::string> nameFrom;  // one of each is consumed
    RECORD_FIELDS(name, info, valueMax, nameTarget, nameFrom)
};

struct ConfigFragment {
    std::vector<ConfigFragmentItem> trees;
    RECORD_FIELDS(trees)

    // Derived by init.
    RowIndex<> mapTree;

    void init() { mapTree.build(trees, &ConfigFragmentItem::name); }
    const ConfigFragmentItem* find(const std::string& name) const { return mapTree.find(trees, name); }
    // The first recipe that uses the fragment.
    const ConfigFragmentItem* findFormula(const std::string& fragment) const;
};
