/*
 * Keeps the rules of orders and voyages, with their state in the record that saved() returns.
 * drawOrder() picks a destination and its goods, depart() fixes time, income and awards and pays
 * them, rewardAdvertisement() pays the stored awards once more, and arrive() clears the way for
 * the next voyage. A voyage runs as long as timeGameStart is not 0. refusal() has to return an
 * empty text before depart() is called.
 */
#include "minigames/explore/Voyage.h"

#include <algorithm>

#include "platform/Clock.h"
#include "state/Percent.h"
#include "ui/Game.h"
#include "util/RandomWeightHelper.h"
#include "util/Saturating.h"

namespace Voyage {
namespace {

using Lines = std::vector<RoleSimgameExploreIndentSave>;

// Counts for ores and foods separately, so a drawn order has at most 8 lines.
constexpr size_t kLinesOfAKind = 4;
constexpr float kSecondsPerHour = 3600;

const ConfigGameExplore& table() {
    return tables().configGameExplore;
}

void announce(const std::string& text) {
    game().listener().addUpMessage(text);
}

std::string drawDestination() {
    std::vector<ConfigGameExploreShipPlant> mapSpacesOrder;
    for (const std::string& name : saved().ships) {
        const ConfigGameExploreShip* owned = table().findShip(name);
        if (!owned) continue;
        for (const ConfigGameExploreShipPlant& plant : owned->plants) {
            const auto met = std::ranges::find(mapSpacesOrder, plant.name, &ConfigGameExploreShipPlant::name);
            if (met == mapSpacesOrder.end()) {
                mapSpacesOrder.push_back(plant);
            } else {
                // Ships that share a destination add up their weights: 30 from one and 20 from
                // another make it 50 in the draw.
                met->order = saturatingAdd(met->order, plant.order);
            }
        }
    }
    RandomWeightHelper<std::string> pool;
    for (const auto& [name, weight] : mapSpacesOrder) pool.AddWeightItem(name, saturatingInt32(weight));
    return pool.GetRandomWeightValue();
}

Lines drawGoods(const std::vector<ConfigGameExploreGoods>& rows, size_t most) {
    Lines lines;
    for (const ConfigGameExploreGoods& row : rows) {
        // Rows are tried in table order and the draw stops at the limit, so later rows may get no
        // chance. Fewer lines, or none, can also result.
        if (lines.size() == most) break;
        if (Random::Range(0, kWholePercent) >= row.percent_build) continue;
        const int64_t amount =
            saturatingTruncate(Random::Range(static_cast<float>(row.min), static_cast<float>(row.max)));
        // The fraction is cut off, so 2.9 becomes 2 and a draw below 1 gives no line. hasOrder()
        // relies on this, as it rejects an order with a need of 0.
        if (amount > 0) lines.push_back({row.name, amount});
    }
    return lines;
}

HugeInt payMoney() {
    // Reads the stored income, so the second call, for the advertisement, pays the same sum again.
    // A negative sum counts as 0.
    const HugeInt money = std::max<HugeInt>(saved().money1 + saved().money2, 0);
    game().addMoney(money);
    if (money > 0) game().addGameExploreTotalMoney(money);
    return money;
}

void payCollection(std::string_view heading) {
    if (saved().Collection.empty()) return;
    game().addGameCollection(saved().Collection, 1);
    announce(fmt::format("{}[{}]", heading, saved().Collection));
    game().addGameExploreCollection(1);
}

void payOutputs(std::string_view heading) {
    for (const auto& [name, count] : saved().IndentOutput) {
        if (count <= 0 || !tables().findToolItem(name)) continue;
        game().addRoleItem(name, count, false);
        announce(fmt::format("{}[{}X{}]", heading, name, count));
    }
}

void takeFromBag(const Cargo& cargo) {
    int64_t loadedLines = 0;
    for (const IndentGood& good : cargo.goods) {
        if (good.count <= 0) continue;
        // Takes what was loaded, not what was asked for: a line with 3 of 12 costs 3. The progress
        // counter below counts lines, not units.
        game().addRoleItem(good.name, -good.count, false);
        ++loadedLines;
    }
    if (loadedLines > 0) game().addGameExploreIndent(loadedLines);
}

}  // namespace

RoleSimgameExploreSave& saved() {
    return game().roleSimgameExploreSave;
}

const ConfigGameExploreShip* ship() {
    return table().findShip(saved().nowShip);
}

const ConfigGameExploreSpace* destination() {
    return table().findSpace(saved().spaceShip);
}

bool ownsShip() {
    return std::ranges::any_of(saved().ships, [](const std::string& name) { return table().findShip(name); });
}

bool hasOrder() {
    // One line with an unknown item or without a need makes the whole order invalid. An order with
    // no goods at all passes, since all_of is true for an empty list.
    return destination() && std::ranges::all_of(orderedCargo().goods, [](const IndentGood& good) {
               return good.configUsedToolItem && good.need > 0;
           });
}

void drawOrder() {
    RoleSimgameExploreSave& save = saved();
    save.countADResearch = saturatingAdd(save.countADResearch, 1);
    // The name has to be stored first, because destination() looks up the saved one. If it finds
    // no place, both lists of goods are emptied.
    save.spaceShip = drawDestination();
    const ConfigGameExploreSpace* space = destination();
    save.IndentStones = space ? drawGoods(space->drops, kLinesOfAKind) : Lines{};
    save.IndentFoods = space ? drawGoods(space->dropsFood, kLinesOfAKind) : Lines{};
}

Cargo orderedCargo() {
    Cargo cargo;
    // Ores come before foods, and the slots follow this order.
    for (const bool isFoods : {false, true}) {
        for (const auto& [name, count] : isFoods ? saved().IndentFoods : saved().IndentStones) {
            cargo.goods.push_back({name, count, 0, tables().findToolItem(name), isFoods});
        }
    }
    return cargo;
}

bool inRange(const ConfigGameExploreShip& ship, const ConfigGameExploreSpace& space) {
    return space.milesDistance <= ship.flyDistance;
}

int64_t secondsTo(const ConfigGameExploreShip& ship, const ConfigGameExploreSpace& space) {
    // Distance over speed gives hours: 10 at a speed of 4 makes 2.5 hours, or 9000 seconds.
    return saturatingTruncate(space.milesDistance / ship.speed * kSecondsPerHour);
}

bool isRunning() {
    return saved().timeGameStart != 0;
}

int64_t seconds() {
    if (saved().countADGaming <= 0) return saved().timeGaming;
    // The advertisement shortens the whole voyage, not just the rest. With a speed of 2, 7200
    // seconds become 3600, so a voyage already past that point is over at once. A speed of 0 gives
    // a length of 0 and avoids the division.
    return table().countADSpeed == 0 ? 0 : saved().timeGaming / table().countADSpeed;
}

bool mayWatchAdvertisement() {
    return isRunning() && saved().countADGaming == 0;
}

std::string refusal() {
    if (!ship()) return "选择飞船错误";
    if (!destination()) return "目的地错误";
    if (!saved().isExitShip(saved().nowShip)) return saved().nowShip + "飞船没有使用权";
    // The lease is read through ship(), so the test for a missing ship has to stay above.
    if (game().myBee() < ship()->lease) return "金豆不够";
    return {};
}

HugeInt depart(const Cargo& cargo) {
    RoleSimgameExploreSave& save = saved();
    const ConfigGameExploreShip& vessel = *ship();
    const ConfigGameExploreSpace& space = *destination();
    game().addGameExploreCount();
    const Cargo::Income income = cargo.income(vessel, space);
    save.timeGameStart = Clock::Now().Ticks();
    save.timeGaming = secondsTo(vessel, space);
    // Both sums have to be stored before payMoney(), which reads them from the record and not from
    // its caller.
    save.money1 = income.bigIndentMoneyBase;
    save.money2 = income.bigIndentMoney;
    game().addBee(-vessel.lease);
    const HugeInt money = payMoney();
    takeFromBag(cargo);

    const bool wonPiece = !space.Collection.empty() && Random::Range(0, kHundredthsOfPercent) < vessel.percentAward;
    // Without a win the field is cleared, so that neither this departure nor the advertisement
    // pays the piece of an earlier voyage.
    save.Collection = wonPiece ? space.Collection : "";
    payCollection("恭喜获得藏品奖励");
    // Only a full package draws outputs, and the limit equals the number of rows, so it cuts none
    // off. Otherwise the list is emptied.
    save.IndentOutput = cargo.isFullPackage() ? drawGoods(space.outputs, space.outputs.size()) : Lines{};
    payOutputs("获得满载奖励");
    return money;
}

// A video that ends after the arrival gives nothing, and leaves the next voyage its own.
HugeInt rewardAdvertisement() {
    if (!mayWatchAdvertisement()) return 0;
    // From here on mayWatchAdvertisement() refuses, so a voyage pays this reward once, and
    // seconds() returns the shorter length.
    saved().countADGaming = 1;
    const HugeInt money = payMoney();
    payCollection("广告特权获得藏品奖励");
    payOutputs("广告特权奖励");
    if (!saved().IndentOutput.empty()) game().addGameExploreIndent(std::ssize(saved().IndentOutput));
    return money;
}

void arrive() {
    // This alone ends the voyage. The sums and awards stay in the record until the next departure
    // overwrites them.
    saved().timeGameStart = 0;
    saved().countADGaming = 0;
    saved().countADResearch = 0;
}

}  // namespace Voyage
