// Buying, levelling and counting businesses.
#include <algorithm>

#include "state/DataHouse.h"
#include "state/RecordLists.h"
#include "state/Zentavo.h"

using enum enChallengeMode;

namespace {
constexpr int64_t kUnitLimitV7 = 11;
constexpr int64_t kUnitLimitV15 = 6;
}  // namespace

void Zentavo::refreshHouses() {
    for (RoleHouseObject* house : treeRoleHouseObject) {
        // Only ever switched on here, and by the highest balance rather than the current one: a
        // peak of 500 unlocks a business at 400 even if just 50 is left.
        if (!house->active) house->active = house->houseDataGame.amount > 0 || _bigMoneyMaxLast >= house->UnLockPrice();
        house->updatePrice(buyBaseNubers);
    }
}

// Judges the price and count that updatePrice() stored last, so call that first for an up-to-date
// answer.
bool Zentavo::canBuyHouse(const RoleHouseObject& house) const {
    return house.lRealCount > 0 && house.price > 0 && _bigMoney >= house.price && house.houseDataGame.room() > 0;
}

// Buys the quantity chosen in buyBaseNubers, limited by what updatePrice() works out. Income is
// recomputed at once instead of through resetUpdateMoney, so the buy event and the save already
// see the new figures.
bool Zentavo::buyHouse(RoleHouseObject& house, bool thenSave) {
    house.updatePrice(buyBaseNubers);
    if (!canBuyHouse(house)) return false;
    addMoney(-house.price);
    // Done before addHouse(), whose TotalHouse() then counts the emptied businesses correctly.
    if (modeChallenge == CM_ChallengeMode_V11) ClearLowHouse(house.name);
    addHouse(house.name, house.lRealCount, false);
    updateMoney();
    house.doBuyEvent();
    if (thenSave) save();
    return true;
}

bool Zentavo::canBuyHouseLevel(const RoleHouseObject& house) const {
    return house.houseDataGame.level < config->configHouse.maxLevel && myBee() >= house.levelUpCost();
}

bool Zentavo::buyHouseLevel(RoleHouseObject& house) {
    if (!canBuyHouseLevel(house)) return false;
    // The cost is taken before the level rises, so the player pays the price that
    // canBuyHouseLevel() checked.
    addBee(-house.levelUpCost());
    levelupHouse(house);
    resetUpdateMoney = true;
    return true;
}

// Adds or, with a negative count, removes units. With init set, totals and achievements are left
// to the caller. Returns null for an unknown name.
HouseDataGame* Zentavo::addHouse(const std::string& name, int64_t count, bool init) {
    HouseDataGame* data = findHouse(name);
    if (!data) return nullptr;
    // Keeps the amount between 0 and its maximum: with 5 units and room for 3, +10 gives 8 and -8
    // gives 0.
    data->amount += std::clamp(count, -data->amount, data->room());
    if (!init) {
        TotalHouse();
        awardChain(emHonorClass::HC_HouseTotalCount, totalHouseCount);
        // Testing only the new amount is enough, because if all businesses are equal, they equal
        // this one.
        awardEqualUnits(data->amount);
    }
    if (modeChallenge == CM_ChallengeMode_V14) {
        for (RoleHouseObject* house : treeRoleHouseObject) house->houseDataGame.ResetPriceLIst();
    }
    return data;
}

// These achievements ask for exactly the same number of units of every business.
void Zentavo::awardEqualUnits(int64_t units) {
    const auto hasThatMany = [&](const RoleHouseObject* house) { return house->houseDataGame.amount == units; };
    if (!std::ranges::all_of(treeRoleHouseObject, hasThatMany)) return;
    // findIn() gives null when no missing achievement asks for this number, and awardIfReached()
    // turns that into false.
    if (awardIfReached(findIn(indexCountHonorsTimes, units), units)) initCountHonorsTimes();
}

// Raises one level, then tests the achievements for this business and for the sum of levels. The
// limit is checked again for callers that do not come through buyHouseLevel().
void Zentavo::levelupHouse(RoleHouseObject& roleHouseObject) {
    int64_t& level = roleHouseObject.houseDataGame.level;
    if (level >= config->configHouse.maxLevel) return;
    ++level;
    countHomeLevelTotal = TotalLevelHouse();
    if (awardIfReached(roleHouseObject.lastGameHonorLevel(), level)) roleHouseObject.stepHonorLevel();
    awardNext(emHonorClass::HC_HouseTotalLevel, countHomeLevelTotal);
}

// Starts a new cycle: each business is transferred, then owned technology grants its starting
// units. The totals are taken in between because there may be no grants, and only addHouse() would
// refresh them.
void Zentavo::newGameHouse() {
    for (RoleHouseObject* house : treeRoleHouseObject) house->Transfer();
    TotalHouse();
    for (const ConfigEvolutionItem* row : ownedEvolution(emEvolution::EP_HouseBegining)) {
        addHouse(row->key, row->llValue, false);
    }
}

// Empties the businesses before the named one in the chain and keeps the named one. Totals are not
// refreshed here; in buyHouse() the addHouse() that follows does so.
void Zentavo::ClearLowHouse(const std::string& name) {
    const RoleHouseObject* named = findRoleHouse(name);
    if (!named) return;
    for (RoleHouseObject* house = named->previous; house; house = house->previous) house->houseDataGame.amount = 0;
}

RoleHouseObject* Zentavo::findRoleHouse(const std::string& name) const {
    return findIn(mapRoleHouseObject, name);
}

HouseDataGame* Zentavo::findHouse(const std::string& name) const {
    RoleHouseObject* house = findRoleHouse(name);
    return house ? &house->houseDataGame : nullptr;
}

// An unknown name counts as 0 units, so the bonus code can ask without checking first.
int64_t Zentavo::amountHouse(const std::string& name) const {
    const HouseDataGame* data = findHouse(name);
    return data ? data->amount : 0;
}

void Zentavo::TotalHouse() {
    totalHouseCount = totalOwnHouseKindCount = 0;
    for (const RoleHouseObject* house : treeRoleHouseObject) {
        totalHouseCount += house->houseDataGame.amount;
        totalOwnHouseKindCount += house->houseDataGame.amount > 0;
    }
}

int64_t Zentavo::TotalLevelHouse() const {
    int64_t total = 0;
    for (const RoleHouseObject* house : treeRoleHouseObject) total += house->houseDataGame.level;
    return total;
}

bool Zentavo::hasUnitLimit() const {
    return modeChallenge == CM_ChallengeMode_V7 || modeChallenge == CM_ChallengeMode_V15;
}

// Units that may still be bought under the limit for all businesses together: 4 owned leave 7, and
// 11 or more leave 0. It relies on totalHouseCount, so TotalHouse() must have run after the last
// change.
int64_t Zentavo::GetMaxHouseCountV7() const {
    return std::max<int64_t>(kUnitLimitV7 - totalHouseCount, 0);
}

int64_t Zentavo::GetMaxHouseCountV15() const {
    return std::max<int64_t>(kUnitLimitV15 - totalHouseCount, 0);
}

// Total price of the next count units. For a count of zero or less it returns the price of the
// next single unit, and the early returns leave nextPrice as the caller passed it.
HugeInt Zentavo::askMoneyFromAmount(const std::string& name, const HugeInt& count, HugeInt& nextPrice) const {
    RoleHouseObject* house = findRoleHouse(name);
    if (!house) return 0;
    const HugeInt price = house->houseDataGame.lastprice();
    if (count <= 0 || price <= 0) return price;
    return DataHouse::QuotaAmount(price, count, house->configHouseObject->int_percent, nextPrice);
}

// The reverse question: how many units the money buys, with their cost and the price after them as
// further results. For an unknown name it returns 0 and writes neither of them.
HugeInt Zentavo::askAmountFromMoney(const std::string& name, const HugeInt& money, HugeInt& needMoney,
                                    HugeInt& nextPrice) const {
    RoleHouseObject* house = findRoleHouse(name);
    if (!house) return 0;
    return DataHouse::QuotaPrice(house->houseDataGame.lastprice(), money, house->configHouseObject->int_percent,
                                 needMoney, nextPrice);
}
