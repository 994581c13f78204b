// How a challenge is described, both in the list of challenges and on the home screen while it runs.
#pragma once

#include "config/ConfigChallenge.h"

inline std::string rewardText(const ConfigChallengeItem& challenge) {
    return "奖励成就:" + (challenge.honor.empty() ? "无" : challenge.honor);
}

inline std::string rulesText(const ConfigChallengeItem& challenge) {
    return "玩法说明:" + challenge.des;
}
