/*
 * Draws capsule prizes by weight and turns them into money, pieces and buffs. The constructor
 * flattens the table into entries, randPrize fills a pool with the entries of one mode and draws
 * from it capsule by capsule, and pay later credits the result. The entries, pools and returned
 * prizes point into the config table, which must therefore outlive them. The pity counter sits in
 * the saved game data, so it carries over from one draw to the next.
 */
#include "minigames/capsules/CapsulePrizes.h"

#include "ui/Game.h"
#include "util/Saturating.h"

namespace {

constexpr int kPlainRule = 0;
constexpr int kBuffRule = 1;
// A pool that gives nothing but repeated pieces this many times over gives a repeat.
constexpr int kMaxRedraws = 200;

bool isPiece(const ConfigGameEggPrize* prize) {
    return prize && prize->_class == emGameEggPrize::collection;
}

}  // namespace

// The order field serves as the weight of a prize within its group.
void RoleGameEggPrizeGroup::init() {
    if (!configGameEggPrizeGroup) return;
    randomWeightHelper.ClearAll();
    for (const ConfigGameEggPrize& prize : configGameEggPrizeGroup->trees) {
        randomWeightHelper.AddWeightItem(&prize, prize.order);
    }
}

int RoleGameEggPrizeGroup::Count() const {
    return configGameEggPrizeGroup ? randomWeightHelper.Count() : configGameEggPrize != nullptr;
}

const ConfigGameEggPrize* RoleGameEggPrizeGroup::rand() {
    return configGameEggPrizeGroup ? randomWeightHelper.GetRandomWeightValue() : configGameEggPrize;
}

CapsulePrizes::CapsulePrizes(const ConfigGameEgg& table) : _table(table) {
    for (const ConfigGameEggPrize& prize : table.prize) {
        listRoleGameEggPrizeGroup.push_back({prize.order, &prize, nullptr, {}});
        if (isPiece(&prize)) listRoleGameEggPrizeCollection.push_back(&prize);
    }
    for (const ConfigGameEggPrizeGroup& group : table.configGameEggPrizeGroup) {
        listRoleGameEggPrizeGroup.push_back({group.order, nullptr, &group, {}});
        listRoleGameEggPrizeGroup.back().init();
        for (const ConfigGameEggPrize& prize : group.trees) {
            if (isPiece(&prize)) listRoleGameEggPrizeCollection.push_back(&prize);
        }
    }
    // An entry that can give nothing must go, or its weight would win draws that end without a
    // prize.
    std::erase_if(listRoleGameEggPrizeGroup, [](const RoleGameEggPrizeGroup& entry) { return entry.Count() == 0; });
}

void CapsulePrizes::fillPool(bool buffMode) {
    std::vector<RoleGameEggPrizeGroup*> eligible;
    for (auto entry = listRoleGameEggPrizeGroup.rbegin(); entry != listRoleGameEggPrizeGroup.rend(); ++entry) {
        // A single prize has no rule of its own and counts as plain, so buff mode draws from
        // groups alone.
        const int rule = entry->configGameEggPrizeGroup ? entry->configGameEggPrizeGroup->rule : kPlainRule;
        if (rule != (buffMode ? kBuffRule : kPlainRule)) continue;
        // With n entries placed there are n + 1 positions, so this shuffles the order; the weights
        // stay as they are.
        eligible.insert(eligible.begin() + Random::Range(0, static_cast<int>(eligible.size()) + 1), &*entry);
    }
    randomWeightHelperGroup.ClearAll();
    for (RoleGameEggPrizeGroup* entry : eligible) randomWeightHelperGroup.AddWeightItem(entry, entry->order);
}

const ConfigGameEggPrize* CapsulePrizes::drawFromPool() {
    RoleGameEggPrizeGroup* entry = randomWeightHelperGroup.GetRandomWeightValue();
    return entry ? entry->rand() : nullptr;
}

const ConfigGameEggPrize* CapsulePrizes::drawCapsule(bool buffMode) {
    int64_t& withoutPiece = game().roleGameEggData.compensate;
    const int pieces = static_cast<int>(listRoleGameEggPrizeCollection.size());
    // With Compensate at 50, fifty plain capsules in a row without a piece make the next one start
    // with a piece, picked evenly from the table's pieces whatever their weights.
    const bool pity = !buffMode && withoutPiece >= _table.Compensate && pieces > 0;
    const ConfigGameEggPrize* prize = pity ? listRoleGameEggPrizeCollection[Random::Range(0, pieces)] : drawFromPool();
    // A piece already given in this call is redrawn from the pool, even one that came by pity;
    // other prizes may repeat.
    for (int redraws = 0; redraws < kMaxRedraws && isPiece(prize) && mapOverloadItem.contains(prize->name); ++redraws) {
        prize = drawFromPool();
    }
    if (isPiece(prize)) mapOverloadItem.insert(prize->name);
    // Buff capsules leave the counter alone, as does a draw that gave no prize.
    if (prize && !buffMode) withoutPiece = isPiece(prize) ? 0 : saturatingAdd(withoutPiece, 1);
    return prize;
}

CapsulePrizes::Prizes CapsulePrizes::randPrize(int count, bool buffMode) {
    mapOverloadItem.clear();
    fillPool(buffMode);
    Prizes prizes;
    for (int i = 0; i < count && randomWeightHelperGroup.Count() > 0; ++i) {
        if (const ConfigGameEggPrize* prize = drawCapsule(buffMode)) prizes.push_back(prize);
    }
    return prizes;
}

// Wages go by the income before any of these prizes has changed it.
CapsulePrizes::Payout CapsulePrizes::pay(const Prizes& prizes) {
    const HugeInt moneyBase = game().MoneySeconds;
    Payout payout;
    int pieces = 0;
    for (const ConfigGameEggPrize* prize : prizes) {
        if (isPiece(prize)) {
            game().addGameCollection(prize->value, 1);
            ++pieces;
        } else if (prize->_class == emGameEggPrize::buffer) {
            game().addGameBuffer(prize->value, 0);
            ++payout.buffs;
        } else {
            // An income of 100, a value of 2 and times of 3 add 600.
            payout.money += moneyBase * HugeInt::Parse(prize->value) * HugeInt::Parse(prize->times);
        }
    }
    if (payout.money > 0) {
        game().addMoney(payout.money);
        game().addGameEggMoney(payout.money);
    }
    if (pieces > 0) game().addGameEggCollection(pieces);
    if (payout.buffs > 0) game().addGameEggCountBuffers(payout.buffs);
    game().updateMoney();
    return payout;
}
