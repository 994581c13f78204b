/*
 * Answers a press on the plant with up to two draws in a row: whether it speaks at all, and then
 * whether the answer is a prize instead of a line. The miss counters and the day's prize count
 * live in the saved game, while the two weighted pools belong to the object and are built by
 * fillPools, which has to run before talk. The prize pool mirrors mapPrizeTalk, so whatever
 * shortens that list must also rebuild the pool.
 */
#include "screens/plant/PlantTalk.h"

#include "ui/Game.h"
#include "util/Saturating.h"

namespace {

// A draw at a whole-percent chance that grows with every miss.
bool succeeds(int64_t& misses, int firstChance, int chancePerMiss) {
    // With a first chance of 20 and 5 more per miss, three misses give 35, and the draw hits when
    // it is below 35. HugeInt keeps the product from overflowing, since the miss counter can grow
    // to the limit of its type.
    const bool hit = HugeInt(misses) * chancePerMiss + firstChance > Random::Range(0, 100);
    misses = hit ? 0 : saturatingAdd(misses, 1);
    return hit;
}

bool isCountedFragment(const ConfigUsedToolItem& item) {
    return item.useStoreItem == emStoreItem::Item_game_fragment && game().countFragment(item.name) > 0;
}

}  // namespace

void PlantTalk::fillPools() {
    const ConfigGoldBee& plant = tables().configGoldBee;
    for (const ConfiGoldBeeTalk& line : plant.treesTalk) randomTaikWeightHelper.AddWeightItem(line.info, 1);
    for (const ConfigGoldBeePrize& prize : plant.treesPrize) {
        const ConfigUsedToolItem* item = tables().findToolItem(prize.name);
        if (!item || isCountedFragment(*item)) continue;
        // Rows are appended without clearing the list, so a second call on the same object would
        // enter each prize twice.
        mapPrizeTalk.push_back({prize.name, item, static_cast<int32_t>(prize.order)});
    }
    rebuildPrizePool();
}

PlantTalk::Reply PlantTalk::talk() {
    const ConfigGoldBee& plant = tables().configGoldBee;
    RoleGoldBeeSave& today = game().roleGoldBeeSave;
    if (!succeeds(today.countTalk, plant.percentStartTalk, plant.percentAddTalk)) return {};
    game().addPlantTalks();
    // The cap is tested first, so once the day's prizes are given out countTalkPrize no longer
    // moves.
    if (today.countPrize < plant.countMaxPrize &&
        succeeds(today.countTalkPrize, plant.percentStartPrize, plant.percentAddPrize)) {
        ++today.countPrize;
        return {{}, givePrize()};
    }
    return {randomTaikWeightHelper.GetRandomWeightValue()};
}

const ConfigUsedToolItem* PlantTalk::givePrize() {
    const PrizeTalk* prize =
        firstRowWith(mapPrizeTalk, &PrizeTalk::name, randomPrizeWeightHelper.GetRandomWeightValue());
    if (!prize) return nullptr;
    // Copied out before deleteTalkPrize, which may erase the row that prize points to.
    const ConfigUsedToolItem* item = prize->configUsedToolItem;
    game().addRoleItem(item->name, 1, false);
    deleteTalkPrize(item->name);
    return item;
}

void PlantTalk::deleteTalkPrize(const std::string& name) {
    const auto isSpent = [&](const PrizeTalk& prize) {
        // The name alone is not enough: a prize that is no counted fragment stays in the pool and
        // can be won again.
        return prize.name == name && isCountedFragment(*prize.configUsedToolItem);
    };
    if (std::erase_if(mapPrizeTalk, isSpent) > 0) rebuildPrizePool();
}

void PlantTalk::rebuildPrizePool() {
    randomPrizeWeightHelper.ClearAll();
    for (const PrizeTalk& prize : mapPrizeTalk) randomPrizeWeightHelper.AddWeightItem(prize.name, prize.order);
}
