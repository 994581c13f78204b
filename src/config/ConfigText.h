// Texts that the code looks up by key.
#pragma once

#include <string>
#include <vector>

#include "config/Fields.h"
#include "config/RowIndex.h"

struct ConfigTextItem {
    std::string key, text;
    RECORD_FIELDS(key, text)
};

struct ConfigText {
    std::vector<ConfigTextItem> trees;
    RECORD_FIELDS(trees)

    // Derived by init.
    RowIndex<> mapTree;

    void init() { mapTree.build(trees, &ConfigTextItem::key); }
    const ConfigTextItem* find(const std::string& key) const { return mapTree.find(trees, key); }
};
