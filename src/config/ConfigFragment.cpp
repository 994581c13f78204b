/*
 * Searches the recipes in table order by ingredient, because mapTree indexes them only by name.
 */
#include "config/ConfigFragment.h"

#include <algorithm>

const ConfigFragmentItem* ConfigFragment::findFormula(const std::string& fragment) const {
    for (const ConfigFragmentItem& recipe : trees) {
        if (std::ranges::count(recipe.nameFrom, fragment) > 0) return &recipe;
    }
    return nullptr;
}
