// The small compound values that table rows hold.
#pragma once

#include "config/Fields.h"

// Each channel runs from 0 to 1.
struct ConfigColor {
    float r = 1, g = 1, b = 1, a = 1;
    RECORD_FIELDS(r, g, b, a)

    bool operator==(const ConfigColor&) const = default;
};

struct ConfigVector2 {
    float x = 0, y = 0;
    RECORD_FIELDS(x, y)
};
