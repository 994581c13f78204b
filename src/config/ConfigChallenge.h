// The challenge modes with their descriptions and rewards.
#pragma once

#include <string>
#include <vector>

#include "config/Fields.h"
#include "config/RowIndex.h"

struct ConfigChallengeItem;

struct ConfigChallenge {
    NAMED_ENUM(enChallengeMode, CM_Free, CM_ChallengeMode_V1, CM_ChallengeMode_V2, CM_ChallengeMode_V3,
               CM_ChallengeMode_V4, CM_ChallengeMode_V5, CM_ChallengeMode_V6, CM_ChallengeMode_V7, CM_ChallengeMode_V8,
               CM_ChallengeMode_V9, CM_ChallengeMode_V10, CM_ChallengeMode_V11, CM_ChallengeMode_V12,
               CM_ChallengeMode_V13, CM_ChallengeMode_V14, CM_ChallengeMode_V15)

    std::vector<ConfigChallengeItem> configChallengeItems;
    RECORD_FIELDS(configChallengeItems)

    // Derived by init.
    RowIndex<> map;

    void init();
    const ConfigChallengeItem* find(enChallengeMode mode) const;
};
using enChallengeMode = ConfigChallenge::enChallengeMode;

struct ConfigChallengeItem {
    enChallengeMode mode = enChallengeMode::CM_Free;
    std::string name;
    std::string des;    // the rules as the player reads them
    std::string honor;  // the achievement granted on completion
    RECORD_FIELDS(mode, name, des, honor)
};
