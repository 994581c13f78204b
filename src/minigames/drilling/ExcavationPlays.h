// The drilling game's store of plays: it refills with time up to a cap, and advertisements add plays beyond that.
#pragma once

#include <optional>

#include "config/ConfigSimgameExcavation.h"
#include "state/FeatureSaves.h"
#include "util/DateTime.h"

class ExcavationPlays {
public:
    // `houses` is the number of units owned of the business that raises the cap.
    ExcavationPlays(RoleSimgameExcavation& save, const ConfigSimgameExcavation& table, int64_t houses);

    const int64_t CountGameMax;

    int64_t available() const;
    int64_t adsLeft() const;

    void resetOnNewDay(DateTime now);
    // Gives the seconds until the next play, or nothing while the store is full or the clock has been set back.
    std::optional<int64_t> refill(DateTime now);
    // Plays from advertisements go first.
    void spend(DateTime now);
    void rewardAd();

private:
    RoleSimgameExcavation& _save;
    const ConfigSimgameExcavation& _table;
};

// `gain` for every full `step` of `amount`; nothing without a step.
int64_t gainPerStep(int64_t amount, int64_t step, int64_t gain);
