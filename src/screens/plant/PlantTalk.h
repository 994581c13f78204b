// Talking to the plant. Every press that goes unanswered makes an answer likelier, and every answer without a prize
// makes a prize likelier.
#pragma once

#include <string>
#include <vector>

#include "util/RandomWeightHelper.h"

struct ConfigUsedToolItem;

struct PrizeTalk {
    std::string name;
    const ConfigUsedToolItem* configUsedToolItem = nullptr;
    int32_t order = 0;
};

class PlantTalk {
public:
    // Both are empty when the plant keeps quiet.
    struct Reply {
        std::string line;
        const ConfigUsedToolItem* prize = nullptr;  // already in the bag
    };

    void fillPools();
    Reply talk();
    // A fragment that the player has counted towards a piece is not given again.
    void deleteTalkPrize(const std::string& name);

private:
    void rebuildPrizePool();
    const ConfigUsedToolItem* givePrize();

    RandomWeightHelper<std::string> randomTaikWeightHelper;
    RandomWeightHelper<std::string> randomPrizeWeightHelper;
    std::vector<PrizeTalk> mapPrizeTalk;  // in table order
};
