#include "state/PlantGrowth.h"

#include <algorithm>
#include <iterator>

#include "platform/Clock.h"
#include "state/Zentavo.h"
#include "util/Random.h"
#include "util/Saturating.h"

void PlantGrowth::calculatePlant() {
    const Zentavo& game = Zentavo::Instance();
    timePlantGrow =
        saturatingSub(game.config->configGoldBee.timeSeconds, game.sumEvolution(emEvolution::EP_PlanteGrow));
}

void PlantGrowth::update() {
    Zentavo& game = Zentavo::Instance();
    const int64_t now = Clock::Now().Ticks();
    int64_t& start = game.roleGoldBeeSave.lastTime;
    if (start == 0 || start > now) start = now;
    newBeeCount = timeBeeCount = 0;
    if (start == now || timePlantGrow <= 0) return;

    const int64_t elapsed = saturatingSub(now, start) / DateTime::TicksPerSecond;
    newBeeCount = std::min(elapsed / timePlantGrow, game.lifeMaxBeeCount);
    if (newBeeCount < game.lifeMaxBeeCount) timeBeeCount = timePlantGrow - elapsed % timePlantGrow;
    if (newBeeCount < std::ssize(mapPlantBee)) mapPlantBee.clear();
    if (std::ssize(mapPlantBee) < std::min<int64_t>(newBeeCount, kSlots)) fillSlot();
}

void PlantGrowth::fillSlot() {
    int slot = Random::Range(0, kSlots - static_cast<int>(mapPlantBee.size()));
    for (const int taken : mapPlantBee) slot += taken <= slot;
    mapPlantBee.insert(slot);
}
