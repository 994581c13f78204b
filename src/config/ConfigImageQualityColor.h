// The frame colour of each item quality.
#pragma once

#include <vector>

#include "config/ConfigValues.h"
#include "config/Fields.h"

struct ConfigImageQualityColor {
    std::vector<ConfigColor> trees;
    RECORD_FIELDS(trees)

    // Opaque white for a quality without a colour.
    ConfigColor GetQualityColor(int32_t level) const;
};
