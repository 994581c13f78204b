// The kitchen's recipes and failure dishes.
#pragma once

#include <string>
#include <vector>

#include "config/Fields.h"
#include "config/RowIndex.h"

struct ConfigOutputKitchen {
    std::string name;
    int32_t order = 0;
    int32_t quality = 0;  // 0 to 4
    RECORD_FIELDS(name, order, quality)
};

struct ConfigMakeupKitchen {
    std::string key;
    std::vector<std::string> listRawTools;        // up to three ingredients
    std::vector<ConfigOutputKitchen> listOutput;  // the book shows the first
    RECORD_FIELDS(key, listRawTools, listOutput)

    // Derived by init.
    std::string key_code;

    void init() { key_code = keyOf(listRawTools); }
    // The key of a recipe or a pot: the same ingredients in any order give the same key.
    static std::string keyOf(std::vector<std::string> ingredients);
};

struct ConfigGameKitchen {
    std::vector<ConfigMakeupKitchen> trees;
    ConfigOutputKitchen OutputOne, OutputTwo, OutputThree;  // failure dishes by number of ingredients
    RECORD_FIELDS(trees, OutputOne, OutputTwo, OutputThree)

    // Derived by init.
    RowIndex<> mapTree;

    void init();
    const ConfigMakeupKitchen* find(const std::string& key_code) const { return mapTree.find(trees, key_code); }
};
