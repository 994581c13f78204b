// Plays one new game with the shipped tables, through the real state.
#pragma once

#include <cstdint>
#include <string>

#include "Timeline.h"
#include "config/ConfigChallenge.h"

struct Simulation {
    double days = 0;
    uint64_t seed = 1;
    enChallengeMode challenge = enChallengeMode::CM_Free;
    bool stopAtPromotion = false;
    // Where to leave the game as a data folder; it is then played up to the present. Empty: nowhere.
    std::string outFolder = "";

    // Throws when the tables cannot be loaded or the game cannot be saved.
    Timeline run() const;
};
