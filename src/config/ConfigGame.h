// General tuning: offline earnings and the achievement toast.
#pragma once

#include "config/Fields.h"

struct ConfigGame {
    int32_t offline = 0;           // whole percent of the income that is paid for time away
    int64_t offlineADSeconds = 0;  // read by no rule
    int64_t offlineADDouble = 0;   // multiple of the offline earnings that the advertisement pays
    float timeShowHonor = 3;       // seconds an achievement toast stays
    RECORD_FIELDS(offline, offlineADSeconds, offlineADDouble, timeShowHonor)
};
