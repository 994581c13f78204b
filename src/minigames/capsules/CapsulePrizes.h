// What the capsules hold: the weighted draw over the table's prizes and groups, with its pity rule, and the payout.
#pragma once

#include <set>

#include "config/ConfigGameEgg.h"
#include "util/HugeInt.h"
#include "util/RandomWeightHelper.h"

// One entry of the draw: a single prize or a group of them.
struct RoleGameEggPrizeGroup {
    int32_t order = 0;
    const ConfigGameEggPrize* configGameEggPrize = nullptr;
    const ConfigGameEggPrizeGroup* configGameEggPrizeGroup = nullptr;
    RandomWeightHelper<const ConfigGameEggPrize*> randomWeightHelper;

    void init();
    int Count() const;
    const ConfigGameEggPrize* rand();
};

class CapsulePrizes {
public:
    using Prizes = std::vector<const ConfigGameEggPrize*>;
    struct Payout {
        HugeInt money;
        int buffs = 0;
    };

    explicit CapsulePrizes(const ConfigGameEgg& table);

    // The prizes of that many capsules; none when the mode has nothing to give. It moves the pity counter.
    Prizes randPrize(int count, bool buffMode);
    static Payout pay(const Prizes& prizes);

private:
    void fillPool(bool buffMode);
    const ConfigGameEggPrize* drawFromPool();
    const ConfigGameEggPrize* drawCapsule(bool buffMode);

    const ConfigGameEgg& _table;
    std::vector<RoleGameEggPrizeGroup> listRoleGameEggPrizeGroup;
    Prizes listRoleGameEggPrizeCollection;
    RandomWeightHelper<RoleGameEggPrizeGroup*> randomWeightHelperGroup;
    std::set<std::string> mapOverloadItem;  // the pieces given in this draw
};
