/*
 * Derives the ripe beans from the time passed since the saved growth clock, and pays them out with
 * random bonuses. calculatePlant sets the seconds per bean, which update needs before it can count
 * any. harvest relies on the count from the last update, moves the clock on and clears the count,
 * so a second call before the next update pays nothing.
 */
#include "state/PlantGrowth.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

#include "platform/Clock.h"
#include "state/Percent.h"
#include "state/Zentavo.h"
#include "util/Random.h"
#include "util/Saturating.h"

namespace {

bool isLucky(int64_t chance) {
    // The chance is in hundredths of a percent, so 2500 means one in four.
    return chance > 0 && Random::Range(0, kHundredthsOfPercent) < chance;
}

int64_t doubledByLuck(Zentavo& game, int64_t beans) {
    if (!isLucky(game.sumEvolution(emEvolution::EP_PlanteHarvestDouble))) return beans;
    game.listener().addUpMessage(fmt::format("恭喜您，触发<color=red>{0}</color>效果，获得<color=red>双倍金豆</color>!",
                                             game.ownedEvolution(emEvolution::EP_PlanteHarvestDouble).back()->name));
    return beans * 2;
}

void payLuckyMoney(Zentavo& game, int64_t beans) {
    int leastSeconds = 0, mostSeconds = 0;
    // The ranges of the owned nodes add up: 10 to 20 and 5 to 10 seconds give 15 to 30.
    for (const ConfigEvolutionItem* node : game.ownedEvolution(emEvolution::EP_PlanteHarvestMoney)) {
        leastSeconds += static_cast<int>(node->llValue1);
        mostSeconds += static_cast<int>(node->llValue2);
    }
    if (mostSeconds <= 0 || !isLucky(game.sumEvolution(emEvolution::EP_PlanteHarvestMoney))) return;
    const HugeInt money = game.MyIncreaseMoney() * std::max(Random::Range(leastSeconds, mostSeconds), 0) * beans;
    if (money <= 0) return;
    game.addMoney(money);
    game.listener().addUpMessage(
        fmt::format("恭喜您，额外获得<color=red>{0}</color>金钱!", Zentavo::FormatToStringCNUNIT(money)));
}

}  // namespace

void PlantGrowth::calculatePlant() {
    const Zentavo& game = Zentavo::Instance();
    timePlantGrow =
        saturatingSub(game.config->configGoldBee.timeSeconds, game.sumEvolution(emEvolution::EP_PlanteGrow));
}

void PlantGrowth::update() {
    Zentavo& game = Zentavo::Instance();
    const int64_t now = Clock::Now().Ticks();
    int64_t& start = game.roleGoldBeeSave.lastTime;
    // An unset clock, or one ahead of the present time, starts afresh from now.
    if (start == 0 || start > now) start = now;
    newBeeCount = timeBeeCount = 0;
    if (start == now || timePlantGrow <= 0) return;

    const int64_t elapsed = saturatingSub(now, start) / DateTime::TicksPerSecond;
    newBeeCount = std::min(elapsed / timePlantGrow, game.lifeMaxBeeCount);
    // At 60 seconds a bean, 150 seconds give 2 beans and 60 - 30 = 30 seconds to wait.
    if (newBeeCount < game.lifeMaxBeeCount) timeBeeCount = timePlantGrow - elapsed % timePlantGrow;
    // Fewer beans than shown places means the old places no longer fit, so they are drawn anew.
    if (newBeeCount < std::ssize(mapPlantBee)) mapPlantBee.clear();
    if (std::ssize(mapPlantBee) < std::min<int64_t>(newBeeCount, kSlots)) fillSlot();
}

bool PlantGrowth::harvest() {
    if (newBeeCount <= 0) return false;
    Zentavo& game = Zentavo::Instance();
    // The growth towards the next bean carries over, unless the plant was full and had stopped.
    int64_t& start = game.roleGoldBeeSave.lastTime;
    // In that example the clock moves on by 120 seconds and 30 remain. A full plant gets 0, which
    // the next update replaces with the current time.
    start = newBeeCount < game.lifeMaxBeeCount ? start + newBeeCount * timePlantGrow * DateTime::TicksPerSecond : 0;
    const int64_t beans = doubledByLuck(game, newBeeCount);
    payLuckyMoney(game, beans);
    game.addBee(beans);
    newBeeCount = 0;
    mapPlantBee.clear();
    return true;
}

void PlantGrowth::fillSlot() {
    int slot = Random::Range(0, kSlots - static_cast<int>(mapPlantBee.size()));
    // The draw is a rank among the free places, and each taken place at or below it pushes it up
    // by one. This needs the set's ascending order: with 2 and 5 taken, a draw of 4 becomes 5 and
    // then 6.
    for (const int taken : mapPlantBee) slot += taken <= slot;
    mapPlantBee.insert(slot);
}
