// Tuning of the dodging game.
#pragma once

#include "config/Fields.h"

struct ConfigGameFallDown {
    float speedValue = 20;       // seconds of play that raise the fall speed factor by 1
    float timeValue = 0.1f;      // payout multiplier gained per second
    float speed = 0.1f;          // fall speed factor at the start
    float scale = 0.5f;          // size of the character when made smaller
    int32_t maxHouseCount = 10;  // most businesses in the play pool
    float timeNoBody = 3, CDtimeNoBody = 30;
    float slowscale = 0.8f;  // fall speed factor during the slow-down
    float slowtime = 3, CDslowtime = 30;
    RECORD_FIELDS(speedValue, timeValue, speed, scale, maxHouseCount, timeNoBody, CDtimeNoBody, slowscale, slowtime,
                  CDslowtime)
};
