// Recomputes income per second and money per tap from scratch, out of the businesses and every source of bonuses.
#include <algorithm>

#include "state/Percent.h"
#include "state/RecordLists.h"
#include "state/TableNumbers.h"
#include "state/Zentavo.h"
#include "util/Saturating.h"
#include "util/VKUtils.h"

namespace {

// The bonuses on a tap that are not kept between recomputations.
struct TapBonuses {
    // How often the base tap is doubled; 3 make it 8 times as large.
    int64_t doublings = 0;
    HugeInt multiplier = 1;
};

// Every figure here is built up by adding, multiplying or choosing the strongest, so without a
// fresh start each recomputation would pile onto the last. bigDoubleTimes starts at 1 because it
// is a product, and it is shared by all businesses.
void clearSums(Zentavo& game) {
    for (HugeInt* sum :
         {&game.MoneySeconds, &game._bigMoneyAdd, &game._bigMoneyClickPecent, &game.HouseMoneyPercent,
          &game.HouseMoneyPercentHonor, &game.HouseMoneyPercentCollection, &game.HouseMoneyPercentEvolution,
          &game.HouseMoneyPercentBuffer, &game.HouseCountSecondMoney}) {
        *sum = 0;
    }
    game.SelfDouble = game.SelfDoublePercent = game.HouseMoneyDouble = game.TouchfingerCount = 0;
    game.percentExcavationDouble = 0;
    // Only buffs still running fill these again, in applyBuff().
    game.roleStreetMiniGameBuffer = game.roleStreetMiniGameBufferSpeed = game.roleStreetMiniGameBufferSpeedX2 = nullptr;
    RoleHouseObject::bigDoubleTimes = 1;
}

// A bonus of `each` for every full `step` units.
int64_t perUnits(int64_t units, int64_t step, int64_t each) {
    return step > 0 ? saturatingMul(units / step, each) : 0;
}

// A bonus that names no business goes to the sum for all of them.
void addPercent(Zentavo& game, const std::string& house, int64_t percent, HugeInt& sumForAll) {
    if (house.empty()) {
        sumForAll += percent;
    } else {
        game.addSecondMoneyPercent(house, percent);
    }
}

// Only the strongest critical tap counts, and of equals the first.
void offerCriticalTap(Zentavo& game, int multiplier, const std::string& chance) {
    if (multiplier <= game.SelfDouble) return;
    game.SelfDouble = multiplier;
    game.SelfDoublePercent = tableNumber<int32_t>(chance);
}

void applyUpgrade(Zentavo& game, const ConfigStreetUpgradeItem& row, TapBonuses& tap) {
    using enum emStreetUpgradeItem;
    switch (row._class) {
        case percent_house:
            if (row.target_house.empty()) {
                ++game.HouseMoneyDouble;
            } else {
                game.addSecondMoneyDouble(row.target_house, 1);
            }
            break;
        case click_pow: ++tap.doublings; break;
        case click_pow_percent_x2: offerCriticalTap(game, 2, row.value); break;
        case click_pow_percent_x3: offerCriticalTap(game, 3, row.value); break;
        case click_pow_percent_x9: offerCriticalTap(game, 9, row.value); break;
        case marginal:
            // Units of key_house strengthen target_house; with no full step reached, no link is
            // added.
            if (const int64_t synergy = perUnits(game.amountHouse(row.key_house), row.llValue1, row.llValue2)) {
                game.addHouseTogether(row.target_house, synergy);
            }
            break;
        case house_money_percent: game.HouseMoneyPercent += tableNumber<int64_t>(row.value); break;
        case click_money: game._bigMoneyClickPecent += tableNumber<int64_t>(row.value); break;
        case click_finger: ++game.TouchfingerCount; break;
        default: break;
    }
}

// The collection promotion raises the bonuses of complete sets, not those of single pieces.
void applyCollections(Zentavo& game) {
    HugeInt& sum = game.HouseMoneyPercentCollection;
    for (RoleGameCollectionGroup* set : game.listRoleGameCollectionGroup) {
        // Brings the set up to date before own() is asked.
        set->check();
        if (set->own()) addPercent(game, set->configCollectionGroup->targetHouse, set->getAddValue(), sum);
    }
    // Must stay between the two loops: at this point the sum holds complete sets only, and pieces
    // added later are not raised. Sets aimed at one business went to that business and are not in
    // the sum.
    sum = raisedBy(sum, game.config->configEvolutionTree.PecentPromotionCollection(game.bigPromotionCollection),
                   kWholePercent);
    for (const auto& [name, piece] : game._mapRoleGameCollectionOwn) {
        addPercent(game, piece->configCollectionItem->targetHouse, piece->GetAddValue(), sum);
    }
}

void applyTechnology(Zentavo& game) {
    for (const ConfigEvolutionItem* row : game.ownedEvolution(emEvolution::EP_HouseMoeny)) {
        addPercent(game, row->key, row->llValue, game.HouseMoneyPercentEvolution);
    }
    // Grows with the units of all businesses: 130 units, a step of 50 and 4 for each step add 8.
    for (const ConfigEvolutionItem* row : game.ownedEvolution(emEvolution::EP_HouseMaxCountAddPercent)) {
        game.HouseMoneyPercentEvolution += perUnits(game.totalHouseCount, row->llValue1, row->llValue2);
    }
}

// Adds up the bonuses of owned achievements and raises the sum by its promotion. It must finish
// before the buffs, since Game_Honors_NowPercent multiplies the result.
void applyHonors(Zentavo& game) {
    int64_t sum = 0;
    for (const auto& [name, honor] : game.mapHonorsOwn) sum = saturatingAdd(sum, honor->configHonorItem->addValue);
    const HugeInt promotion = game.config->configEvolutionTree.PecentPromotionHonor(game.bigPromotionHonor);
    game.HouseMoneyPercentHonor = raisedBy(sum, promotion, kWholePercent);
}

// Aimed at one business the strength counts doublings; otherwise it multiplies every income.
void applyIncomeMultiplier(Zentavo& game, const std::string& house, const HugeInt& strength) {
    if (house.empty()) {
        RoleHouseObject::bigDoubleTimes *= strength;
    } else {
        // A strength of 3 adds 3 doublings to the named business, while without a name it takes a
        // bigDoubleTimes of 2 to 6.
        game.addSecondMoneyDouble(house, saturatingInt32(strength.ToInt64()));
    }
}

// Routes one running buff to the figure it changes. Some classes take their strength from the
// table row, others from value1, which belongs to this particular buff.
void applyBuff(Zentavo& game, const BuffPtr& buff, TapBonuses& tap) {
    using enum emGameBufferItem;
    const ConfigGameBufferItem& row = *buff->configGameBufferItem;
    const HugeInt times = HugeInt::Parse(row.times);
    switch (row._class) {
        case Double_Second: applyIncomeMultiplier(game, row.key_house, times); break;
        case Double_Second_AD: applyIncomeMultiplier(game, row.key_house, buff->value1); break;
        case Double_Click: tap.multiplier *= times; break;
        // If several buffs of such a class run, the one later in the list takes the slot.
        case Game_Street_morecustomer: game.roleStreetMiniGameBufferSpeed = buff; break;
        case Game_Street_morecustomerX2: game.roleStreetMiniGameBufferSpeedX2 = buff; break;
        case Game_MiniGame_price: game.roleStreetMiniGameBuffer = buff; break;
        case Game_House_NowPercent:
            // The bonus grows with the units owned: 40 units at a value1 of 2 give 80.
            game.addSecondMoneyBuffPercent(row.key_house, saturatingMul(game.amountHouse(row.key_house), buff->value1));
            break;
        case Game_Bee_NowPercent:
        // A negative value1 counts as 0, so these buffs cannot lower income.
        case Game_GameDays_NowPercent: game.HouseMoneyPercentBuffer += std::max<int64_t>(buff->value1, 0); break;
        case Game_Honors_NowPercent: game.HouseMoneyPercentBuffer += times * game.HouseMoneyPercentHonor; break;
        case Game_Excavation_DoublePercentStone:
            game.percentExcavationDouble = saturatingAdd(game.percentExcavationDouble, times.ToInt64());
            break;
        case House_Amount_Money_Seconds: game.HouseCountSecondMoney += times * game.amountHouse(row.key_house); break;
        default: break;
    }
}

bool isChallengeV3(const Zentavo& game) {
    return game.modeChallenge == enChallengeMode::CM_ChallengeMode_V3;
}

// Each business's income on the rules of the mode, from the bonuses summed so far.
void calculateIncomes(Zentavo& game, bool includeBuff) {
    const bool isV3 = isChallengeV3(game);
    for (int index = 0; RoleHouseObject * house : game.treeRoleHouseObject) {
        if (isV3) {
            house->calculateSecondMoneyV3(includeBuff, index++);
        } else {
            house->calculateSecondMoney(includeBuff);
        }
    }
}

// Rewards that pay seconds of income count them without buffs. So does the time away: a buff waits for the
// player's return with its time untouched, so paying its factor for the whole night as well would pay it many times
// over.
void sumIncomeBeforeBuffs(Zentavo& game) {
    const auto& houses = game.treeRoleHouseObject;
    for (RoleHouseObject* house : houses) {
        // The ordinary rule is used in all modes here, so MoneySeconds sums ordinary incomes even
        // in CM_ChallengeMode_V3.
        house->calculateSecondMoney(false);
        game.MoneySeconds += house->bigSecondMoney;
    }
    // The first business's ordinary income has to be stored now, because the V3 pass on the next
    // line replaces bigSecondMoney.
    game.bigValueV3 = isChallengeV3(game) && !houses.empty() ? houses.front()->bigSecondMoney : 0;
    if (isChallengeV3(game)) calculateIncomes(game, false);
    // Copied before applyBuff() and sumIncome() run; payTimeAway() pays from this copy.
    for (RoleHouseObject* house : houses) house->incomeWithoutBuffs = house->bigSecondMoney;
}

// Computes the incomes again with buffs and adds them up. HouseCountSecondMoney then raises the
// total only, so the businesses' own figures can sum to less than _bigMoneyAdd.
void sumIncome(Zentavo& game) {
    calculateIncomes(game, true);
    for (const RoleHouseObject* house : game.treeRoleHouseObject) game._bigMoneyAdd += house->bigSecondMoney;
    game._bigMoneyAdd = raisedBy(game._bigMoneyAdd, game.HouseCountSecondMoney);
}

// Builds the tap from doublings, then technology, then a share of the income per second, and
// multiplies by buffs last so that they raise all of it. The share needs _bigMoneyAdd, so
// sumIncome() must come first.
HugeInt moneyPerTap(const Zentavo& game, const TapBonuses& tap) {
    HugeInt money = raisedBy(doubled(1, tap.doublings), game.EvolutionClickAdd);
    if (game._bigMoneyClickPecent > 0) money += game._bigMoneyAdd * game._bigMoneyClickPecent / kHundredthsOfPercent;
    return tap.multiplier > 1 ? money * tap.multiplier : money;
}

// In this challenge a prime number of units turns all earnings into losses, and any other number doubles them.
void applyChallengeV13(Zentavo& game) {
    if (game.modeChallenge != enChallengeMode::CM_ChallengeMode_V13 || game.totalHouseCount < 2) return;
    const int factor = VKUtils::isPrimeNumber(game.totalHouseCount) ? -1 : 2;
    game._bigMoneyAdd *= factor;
    game._bigMoneyClick *= factor;
}

// The member pointer selects which layer of the profit grows; a business that was not found is
// ignored.
void addToProfit(RoleHouseObject* house, int64_t BuildProfit::*layer, int64_t value) {
    if (house) house->buildProfit.*layer = saturatingAdd(house->buildProfit.*layer, value);
}

}  // namespace

// The order matters: lasting bonuses first, then the income without buffs, then the buffs, the
// full income, the tap that takes a share of it, and the challenge rule. Other code mostly sets
// resetUpdateMoney and lets OnceStep() call this once for several changes; buyHouse() calls it
// directly.
void Zentavo::updateMoney() {
    TapBonuses tap;
    clearSums(*this);
    // Done ahead of the bonuses, which accumulate in each business's buildProfit.
    for (RoleHouseObject* house : treeRoleHouseObject) house->reloadSecondMoney();
    for (const RoleGameUpgrade* upgrade : listRoleGameUpgrade) {
        if (upgrade->bOwn) applyUpgrade(*this, *upgrade->configStreetUpgradeItem, tap);
    }
    applyCollections(*this);
    applyTechnology(*this);
    applyHonors(*this);
    sumIncomeBeforeBuffs(*this);
    for (const BuffPtr& buff : listRoleBuffer) {
        if (buff->time > 0 && buff->configGameBufferItem) applyBuff(*this, buff, tap);
    }
    sumIncome(*this);
    _bigMoneyClick = moneyPerTap(*this, tap);
    applyChallengeV13(*this);
}

// Stores the technology sums used between recomputations, so it has to run again whenever a node
// becomes owned or is lost. Without a config the base number of beans counts as 0.
void Zentavo::calculateEvolution() {
    EvolutionHouseCheap = sumEvolution(emEvolution::EP_HouseCheap);
    EvolutionClickAdd = sumEvolution(emEvolution::EP_ClickMoney);
    EvolutionUpgradeCheap = sumEvolution(emEvolution::EP_UpgradeCheap);
    const int64_t baseBeans = config ? config->configGoldBee.lifeMaxCount : 0;
    lifeMaxBeeCount = saturatingAdd(baseBeans, sumEvolution(emEvolution::EP_PlantMaxCount));
    resetUpdateMoney = true;
}

// Covers upgrades, achievements and collections; the technology and buff percentages are left out.
HugeInt Zentavo::MoneyPercent() const {
    return HouseMoneyPercent + HouseMoneyPercentHonor + HouseMoneyPercentCollection;
}

RoleEvolution* Zentavo::findEvolution(const std::string& name) const {
    return findIn(mapRoleEvolution, name);
}

HugeInt Zentavo::TotalPointEvolution() const {
    HugeInt points;
    for (const auto& [name, node] : mapRoleEvolution) {
        if (node->Own) points += node->configEvolutionItem->bigPoint;
    }
    return points;
}

// Collects the owned rows with one effect. The map yields them by node name, so they are sorted
// back; newGameHouse() grants its starting units in that order.
std::vector<const ConfigEvolutionItem*> Zentavo::ownedEvolution(emEvolution effect) const {
    std::vector<const ConfigEvolutionItem*> rows;
    for (const auto& [name, node] : mapRoleEvolution) {
        if (node->Own && node->configEvolutionItem->_class == effect) rows.push_back(node->configEvolutionItem);
    }
    std::ranges::sort(rows);  // the rows lie in one table, so this is table order
    return rows;
}

int64_t Zentavo::sumEvolution(emEvolution effect) const {
    int64_t sum = 0;
    for (const ConfigEvolutionItem* row : ownedEvolution(effect)) sum = saturatingAdd(sum, row->llValue);
    return sum;
}

// Adds a flat amount to one business and returns its profit record, or null for an unknown name.
BuildProfit* Zentavo::addSecondMoney(const std::string& name, const HugeInt& money) {
    RoleHouseObject* house = findRoleHouse(name);
    if (!house) return nullptr;
    house->buildProfit._value += money;
    return &house->buildProfit;
}

HugeInt Zentavo::getSecondMoney(const std::string& name) const {
    const RoleHouseObject* house = findRoleHouse(name);
    return house ? house->buildProfit.calculate() : 0;
}

void Zentavo::addSecondMoneyDouble(const std::string& name, int32_t v) {
    if (RoleHouseObject* house = findRoleHouse(name)) {
        // Widened to 64 bits before adding, so the sum cannot overflow before it is brought back
        // into the 32-bit range.
        house->buildProfit._double = saturatingInt32(int64_t{house->buildProfit._double} + v);
    }
}

void Zentavo::addSecondMoneyPercent(const std::string& name, int64_t value) {
    addToProfit(findRoleHouse(name), &BuildProfit::percentAdd, value);
}

void Zentavo::addSecondMoneyBuffPercent(const std::string& name, int64_t value) {
    addToProfit(findRoleHouse(name), &BuildProfit::percentAddBuff, value);
}

void Zentavo::addHouseCountSecondMoneyBuff(const std::string& name, int64_t value) {
    addToProfit(findRoleHouse(name), &BuildProfit::valueHouseCount, value);
}

void Zentavo::addHouseTogether(const std::string& name, int64_t value) {
    if (RoleHouseObject* house = findRoleHouse(name)) house->AddTogether(name, value);
}
