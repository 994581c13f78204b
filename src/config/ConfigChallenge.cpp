/*
 * Indexes the challenge rows by name, and finds one by mode.
 */
#include "config/ConfigChallenge.h"

void ConfigChallenge::init() {
    map.build(configChallengeItems, &ConfigChallengeItem::name);
}

const ConfigChallengeItem* ConfigChallenge::find(enChallengeMode mode) const {
    return firstRowWith(configChallengeItems, &ConfigChallengeItem::mode, mode);
}
