#include "Shopper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Timeline.h"
#include "state/Percent.h"
#include "state/TableNumbers.h"
#include "util/VKUtils.h"

using enum enChallengeMode;

namespace {

// Anything below this part of the balance is bought without thinking, for its achievements and side effects.
constexpr int kPocketChangeDivisor = 200;
// With few units to buy, the player taps this long before the first.
constexpr double kFirstClimbSeconds = 10 * kMinute;
constexpr size_t kRungsAgainstDearerPrices = 2;

double share(double hundredthsOfPercent) {
    return hundredthsOfPercent / kHundredthsOfPercent;
}

// The two prime challenges punish some totals, so a purchase has to go on to the next good one.
bool isGoodTotal(enChallengeMode mode, int64_t units) {
    if (mode == CM_ChallengeMode_V3) return VKUtils::isPrimeNumber(units);
    return mode != CM_ChallengeMode_V13 || !VKUtils::isPrimeNumber(units);
}

double baseUnitIncome(const RoleHouseObject& house, double levelBase) {
    const int64_t level = house.houseDataGame.level;
    const double levelFactor = level > 0 ? 1 + std::pow(levelBase, level) : 1;
    return std::ldexp(house.configHouseObject->int_output.ToDouble() * levelFactor, house.buildProfit._double);
}

}  // namespace

void Shopper::spendMoney(const Outlook& outlook) {
    if (hasFewUnits()) climbWithFewUnits(outlook.now);
    while (buyNewBusiness()) continue;
    _offers.HelpUpgrade();
    buyPocketChange();
    for (auto best = bestPurchase(outlook); best && buy(*best); best = bestPurchase(outlook)) _offers.HelpUpgrade();
}

// Beans go to the highest business. Once that is at its top, enough are kept for the next and the rest go downwards.
void Shopper::spendBeans() {
    if (_kindsSeen == 0) return;
    const auto& houses = _game.treeRoleHouseObject;
    while (_game.buyHouseLevel(*houses[_kindsSeen - 1])) ++_levels;
    const int64_t top = _game.config->configHouse.maxLevel;
    const int64_t reserve = top * (top + 1) / 2;
    for (size_t index = _kindsSeen; index-- > 0;) {
        while (_game.myBee() > reserve + top && _game.buyHouseLevel(*houses[index])) ++_levels;
    }
}

bool Shopper::canAffordAnything() {
    _offers.HelpUpgrade();
    return _offers.UpgradeCount > 0 || cheapestBusiness().houseDataGame.lastprice() <= _game.MyMoney();
}

bool Shopper::hasFewUnits() const {
    return _game.hasUnitLimit() || _game.modeChallenge == CM_ChallengeMode_V14;
}

// Each unit has to count: the player saves up for a business some rungs above their highest, and buys the highest
// in reach as soon as that rung is. The last unit is kept for the goal.
void Shopper::climbWithFewUnits(double now) {
    RoleHouseObject* goal = _game.ChallengeRoleHouseEvent;
    if (goal && (buyUnits(*goal, 1) || goal->houseDataGame.room() <= 1)) return;
    if (_kindsSeen == 0 && now < kFirstClimbSeconds) return;
    const auto& houses = _game.treeRoleHouseObject;
    const size_t lowest = _kindsSeen == 0 ? 0 : _kindsSeen - 1 + climbStep(goal);
    for (size_t index = houses.size(); index-- > lowest;) {
        if (houses[index] == goal || !buyUnits(*houses[index], 1)) continue;
        return;
    }
}

// How many rungs a unit has to climb. With a limit on units, those left and the goal are spread evenly over the rungs.
// Where each unit makes every price nine times dearer, only two rungs at once raise the income by more than that.
size_t Shopper::climbStep(const RoleHouseObject* goal) const {
    if (!_game.hasUnitLimit()) return kRungsAgainstDearerPrices;
    const auto& houses = _game.treeRoleHouseObject;
    const size_t top = _kindsSeen - 1;
    const size_t end = goal ? static_cast<size_t>(std::ranges::find(houses, goal) - houses.begin()) : houses.size();
    const int64_t units = houses.front()->houseDataGame.room() - (goal ? 1 : 0);
    if (units <= 0 || end <= top) return houses.size();
    const size_t steps = static_cast<size_t>(units) + (goal ? 1 : 0);
    return std::max<size_t>(1, (end - top + steps - 1) / steps);
}

void Shopper::buyPocketChange() {
    const HugeInt change = _game.MyMoney() / kPocketChangeDivisor;
    // Buying takes an offer off the list.
    for (const auto& offer : std::vector(_offers.listConfigStreetUpgradeItem)) {
        if (offer->configStreetUpgradeItem->int_price > change) break;
        if (offer->acitve) buyUpgrade(*offer->configStreetUpgradeItem);
    }
    if (hasFewUnits()) return;
    for (RoleHouseObject* house : _game.treeRoleHouseObject) {
        if (_game.modeChallenge == CM_ChallengeMode_V11 && house->houseDataGame.amount == 0) continue;
        for (const int64_t step : {100, 10}) {
            while (house->houseDataGame.getPriceOfNext(step) <= change &&
                   isGoodTotal(_game.modeChallenge, _game.totalHouseCount + step) && buyUnits(*house, step)) {
                continue;
            }
        }
    }
}

// Nobody resists a business that they have never owned, unless it wipes out the others.
bool Shopper::buyNewBusiness() {
    if (hasFewUnits() || _game.modeChallenge == CM_ChallengeMode_V11) return false;
    return _kindsSeen < _game.treeRoleHouseObject.size() && buy(unitOf(*_game.treeRoleHouseObject[_kindsSeen]));
}

// The best purchase is the one that has paid for itself soonest, counting the wait until it can be afforded.
std::optional<Shopper::Purchase> Shopper::bestPurchase(const Outlook& outlook) {
    const double money = _game.MyMoney().ToDouble();
    const double income = _game.MyIncreaseMoney().ToDouble() + outlook.tapsPerSecond * _game.bigMoneyClick().ToDouble();
    std::optional<Purchase> best;
    double bestSeconds =
        hasFewUnits() ? std::max(kDay, secondsToGoal(income)) : std::numeric_limits<double>::infinity();
    const auto consider = [&](const Purchase& purchase) {
        if (purchase.gain <= 0) return;
        double wait = purchase.cost <= money ? 0 : (purchase.cost - money) / std::max(income, 1.0);
        if (wait > outlook.secondsLeft) wait = std::max(wait, outlook.secondsAway);
        const double seconds = wait + purchase.cost / purchase.gain;
        if (seconds >= bestSeconds) return;
        best = purchase;
        bestSeconds = seconds;
    };
    for (const auto& offer : _offers.listConfigStreetUpgradeItem) {
        if (!offer->acitve) continue;
        const ConfigStreetUpgradeItem& row = *offer->configStreetUpgradeItem;
        consider({.upgrade = &row,
                  .cost = _game.upgradePrice(row).ToDouble(),
                  .gain = upgradeGain(row, outlook.tapsPerSecond)});
    }
    if (hasFewUnits()) return best;
    for (RoleHouseObject* house : _game.treeRoleHouseObject) {
        if (house->houseDataGame.room() > 0) consider(unitOf(*house));
    }
    return best;
}

Shopper::Purchase Shopper::unitOf(RoleHouseObject& house) {
    Purchase purchase{.house = &house, .cost = house.houseDataGame.lastprice().ToDouble(), .gain = unitIncome(house)};
    while (!isGoodTotal(_game.modeChallenge, _game.totalHouseCount + 1 + purchase.fillers)) ++purchase.fillers;
    if (purchase.fillers > 0) {
        // One more than needed, since the unit itself may raise the fillers' price.
        purchase.cost += cheapestBusiness().houseDataGame.getPriceOfNext(purchase.fillers + 1).ToDouble();
    }
    if (_game.modeChallenge == CM_ChallengeMode_V11) {
        for (const RoleHouseObject* lost = house.previous; lost; lost = lost->previous) {
            purchase.gain -= lost->bigSecondMoney.ToDouble();
        }
    }
    return purchase;
}

// A business not owned yet is judged by how far the bonuses raise one that is.
double Shopper::unitIncome(const RoleHouseObject& house) const {
    if (house.houseDataGame.amount > 0) return house.bigSecondMoneyOne.ToDouble();
    if (_game.modeChallenge == CM_ChallengeMode_V2 && house.configHouseObject->minigame == emHouseObject::Game_null) {
        return 0;
    }
    const double levelBase = _game.config->configHouse.percentAdd;
    const RoleHouseObject* known = house.previous;
    while (known && known->bigSecondMoneyOne <= 0) known = known->previous;
    const double bonuses = known ? known->bigSecondMoneyOne.ToDouble() / baseUnitIncome(*known, levelBase) : 1;
    return baseUnitIncome(house, levelBase) * bonuses;
}

double Shopper::upgradeGain(const ConfigStreetUpgradeItem& row, double tapsPerSecond) const {
    using enum emStreetUpgradeItem;
    const double income = _game.MyIncreaseMoney().ToDouble();
    const RoleHouseObject* target = _game.findRoleHouse(row.target_house);
    const double raised = target ? target->bigSecondMoney.ToDouble() : income;
    const auto value = [&] { return share(tableNumber<int32_t>(row.value)); };
    switch (row._class) {
        case percent_house: return raised;
        case marginal: return raised * share(row.llValue2) * _game.amountHouse(row.key_house) / row.llValue1;
        case house_money_percent: return income * value() / (1 + share(_game.HouseMoneyPercent.ToDouble()));
        case click_money: return tapsPerSecond * income * value();
        case click_pow:
            return tapsPerSecond *
                   (_game.bigMoneyClick().ToDouble() - income * share(_game._bigMoneyClickPecent.ToDouble()));
        default: return 0;
    }
}

// While saving for the business that wins the challenge, whatever pays for itself before it is in reach brings it
// nearer.
double Shopper::secondsToGoal(double income) {
    RoleHouseObject* goal = _game.ChallengeRoleHouseEvent;
    if (!goal || income <= 0) return 0;
    return (goal->houseDataGame.lastprice().ToDouble() - _game.MyMoney().ToDouble()) / income;
}

RoleHouseObject& Shopper::cheapestBusiness() {
    return *std::ranges::min(_game.treeRoleHouseObject, {},
                             [](auto* house) { return house->houseDataGame.lastprice(); });
}

bool Shopper::buy(const Purchase& purchase) {
    if (purchase.cost > _game.MyMoney().ToDouble()) return false;
    if (purchase.upgrade) return buyUpgrade(*purchase.upgrade);
    if (!buyUnits(*purchase.house, 1)) return false;
    for (int64_t filler = 0; filler < purchase.fillers; ++filler) buyUnits(cheapestBusiness(), 1);
    return true;
}

bool Shopper::buyUnits(RoleHouseObject& house, int64_t count) {
    _game.buyBaseNubers = count;
    const bool bought = _game.buyHouse(house, false);
    _game.buyBaseNubers = 1;
    if (!bought) return false;
    ++_purchases;
    const auto& houses = _game.treeRoleHouseObject;
    _kindsSeen = std::max<size_t>(_kindsSeen, std::ranges::find(houses, &house) - houses.begin() + 1);
    return true;
}

bool Shopper::buyUpgrade(const ConfigStreetUpgradeItem& row) {
    const bool bought = _game.buyUpgrade(row);
    if (bought) ++_purchases;
    return bought;
}
