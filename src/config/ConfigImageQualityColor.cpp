/*
 * Checks both bounds, so a negative level also gets the default colour.
 */
#include "config/ConfigImageQualityColor.h"

ConfigColor ConfigImageQualityColor::GetQualityColor(int32_t level) const {
    return level >= 0 && level < std::ssize(trees) ? trees[level] : ConfigColor{};
}
