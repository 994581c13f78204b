/*
 * Makes recipes findable by their ingredients, whatever the order.
 */
#include "config/ConfigGameKitchen.h"

#include <algorithm>

// Sorts its own copy, so {b, a} and {a, b} both give "ab".
std::string ConfigMakeupKitchen::keyOf(std::vector<std::string> ingredients) {
    std::ranges::sort(ingredients);
    std::string key;
    for (const std::string& ingredient : ingredients) key += ingredient;
    return key;
}

void ConfigGameKitchen::init() {
    // The index is built on key_code, so the keys must exist first.
    for (ConfigMakeupKitchen& recipe : trees) recipe.init();
    mapTree.build(trees, &ConfigMakeupKitchen::key_code);
}
