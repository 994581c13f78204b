// Tuning of the rewarded advertisements.
#pragma once

#include <string>

#include "config/Fields.h"

struct ConfigAD {
    std::string buffHomeAD;                      // the buff that the double-income advertisement starts
    std::string buffHomeAD_IOS, buffHomeADFree;  // read by no rule
    int64_t timeMaxHomeAD = 0;                   // read by no rule
    int64_t countADOpen = 4;                     // daily steps of the double-income clock
    bool oneDayLookRepeat = false;               // the clock may start over within the day
    int64_t freeADCount = 20;                    // advertisements a day after which rewards are free
    int64_t ADCountAdd = 3;                      // daily extra steps of the clock
    RECORD_FIELDS(buffHomeAD, buffHomeAD_IOS, buffHomeADFree, timeMaxHomeAD, countADOpen, oneDayLookRepeat, freeADCount,
                  ADCountAdd)
};
