/*
 * Works out which ores have to be made from lower ones to meet the wanted counts, then trades them
 * up the ladder. CalculateHeadExchange goes from the highest ore down and fills countMake, which
 * exchange uses up from the second ore upwards, so it must run again after the wants change and
 * before exchange.
 */
#include "minigames/explore/ExchangeManger.h"

#include <algorithm>

#include "minigames/explore/Cargo.h"
#include "state/OreTrade.h"
#include "ui/Game.h"
#include "util/Saturating.h"

ExchangeManger::ExchangeManger() {
    for (const ConfigOreExchange& rung : tables().configOres.treesExchange) {
        listExchangeObject.push_back({rung.name, &rung});
    }
}

void ExchangeManger::AddCountWant(const std::string& name, int64_t units) {
    const auto ore = std::ranges::find(listExchangeObject, name, &ExchangeObject::name);
    if (ore == listExchangeObject.end()) return;
    // Wants are capped at what one stack can hold, and an unknown name is ignored.
    ore->countWant = std::min(saturatingAdd(ore->countWant, units), bagCapacityFor(name));
}

bool ExchangeManger::CalculateHeadExchange() {
    int64_t shortfall = 0;  // of the ore above
    bool wanted = false;
    for (auto ore = listExchangeObject.rbegin(); ore != listExchangeObject.rend(); ++ore) {
        // If the ore above is 2 short and each takes 5 of this one, 10 are required on top of its
        // own want; with 4 in the bag, 6 must be made.
        const int64_t required =
            saturatingAdd(ore->countWant, saturatingMul(shortfall, ore->configOreExchange->amount));
        shortfall = std::max<int64_t>(saturatingSub(required, amountInBag(ore->name)), 0);
        ore->countMake = shortfall;
        ore->countMust = &*ore == ExchangeFirst() ? required : required - shortfall;
        wanted = wanted || ore->countWant > 0;
    }
    // What remains is the shortfall of the lowest ore, which cannot be made from anything.
    return wanted && shortfall == 0;
}

// More may pass through a stack than it holds at once, so the ladder is climbed until nothing is left to make.
void ExchangeManger::exchange() {
    for (bool traded = true; traded;) {
        traded = false;
        for (size_t i = 1; i < listExchangeObject.size(); ++i) {
            ExchangeObject& ore = listExchangeObject[i];
            if (ore.countMake == 0) continue;
            // May make fewer than asked. A pass that makes nothing at all ends the loop.
            const int64_t made = tradeOreUp(listExchangeObject[i - 1].name, ore.name, ore.countMake);
            ore.countMake -= made;
            traded = traded || made > 0;
        }
    }
}
