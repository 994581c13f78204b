/*
 * Turns a business's units, level and bonuses into income, prices its next purchase and moves it
 * along three achievement lists. reloadSecondMoney() rebuilds the base figures and drops the
 * synergies, so bonuses have to be added after it and before either calculateSecondMoney variant
 * combines them with the game-wide ones from Zentavo. After a purchase doBuyEvent() refreshes the
 * offer and awards count achievements; addRoleSecondsMoney() does the like for money earned. Each
 * list has a cursor that looks for its first unowned achievement.
 */
#include "state/RoleHouseObject.h"

#include <algorithm>
#include <cmath>

#include "state/Percent.h"
#include "state/Zentavo.h"
#include "util/Saturating.h"
#include "util/VKUtils.h"

using enum enChallengeMode;

namespace {
using HonorList = std::vector<RoleGameHonor*>;

RoleGameHonor* honorAt(const HonorList& list, int cursor) {
    return cursor >= 0 && cursor < std::ssize(list) ? list[cursor] : nullptr;
}

void skipOwned(const HonorList& list, int& cursor) {
    while (honorAt(list, cursor) && list[cursor]->bOwn) ++cursor;
}

void placeCursor(const HonorList& list, int& cursor) {
    cursor = list.empty() ? -1 : 0;
    skipOwned(list, cursor);
}

// One large change can pass several targets, so the loop goes on to the next unowned achievement
// until awardIfReached() returns false.
void awardReached(const HonorList& list, int& cursor, const HugeInt& value) {
    while (Zentavo::Instance().awardIfReached(honorAt(list, cursor), value)) skipOwned(list, cursor);
}
}  // namespace

HugeInt RoleHouseObject::bigDoubleTimes;

// Every step truncates, so the order of the bonuses is part of the game's balance.
HugeInt BuildProfit::calculate() const {
    const Zentavo& game = Zentavo::Instance();
    HugeInt income = doubled(_value, _double);
    income = raisedBy(std::move(income), percentAdd);
    income = raisedBy(std::move(income), game.HouseMoneyPercent);
    income = raisedBy(std::move(income), game.HouseMoneyPercentHonor);
    return raisedBy(std::move(income), game.HouseMoneyPercentCollection);
}

void RoleHouseObject::init() {
    ClearTogether();
    // This is static, so starting any one business clears the multiplier for all of them.
    bigDoubleTimes = 0;
    lWantCount = lRealCount = 0;
    price = 0;
    clearIncome();
    incomeWithoutBuffs = 0;
    active = false;
    houseDataGame.roleHouseObject = this;
    houseDataGame.init();
    listRoleGameHonorCount.clear();
    listRoleGameHonorMoney.clear();
    listRoleGameHonorLevel.clear();
    // The lists have just been emptied, so the cursors become -1; once the lists are filled,
    // initHonorEvent() has to run again.
    initHonorEvent();
    buildProfit.reset();
}

void RoleHouseObject::Transfer() {
    clearIncome();
    incomeWithoutBuffs = 0;
    active = false;
    houseDataGame.Transfer();
    initHonorEvent();
    updatePrice(0);
}

void RoleHouseObject::reloadSecondMoney() {
    ClearTogether();
    buildProfit.reset();
    if (houseDataGame.amount <= 0) return;
    buildProfit._value = configHouseObject->int_output * houseDataGame.amount;
    if (houseDataGame.level <= 0) return;
    const double base = Zentavo::Instance().config->configHouse.percentAdd;
    // With a percentAdd of 2, level 3 gives a multiple of 8, and so a bonus of 8 times
    // kHundredthsOfPercent. At level 0 the method has already returned and there is no level
    // bonus.
    const auto multiple = saturatingTruncate(std::pow(base, static_cast<double>(houseDataGame.level)));
    buildProfit.percentAdd = saturatingMul(multiple, kHundredthsOfPercent);
}

void RoleHouseObject::clearIncome() {
    bigSecondMoneyEvolution = bigSecondMoney = bigSecondMoneyNoBuffer = bigSecondMoneyOne = 0;
}

HugeInt RoleHouseObject::ownIncome(bool withPromotion) const {
    const Zentavo& game = Zentavo::Instance();
    HugeInt income = doubled(buildProfit.calculate(), game.HouseMoneyDouble);
    income = raisedBy(std::move(income), game.HouseMoneyPercentEvolution);
    if (withPromotion && game.bigPromotionTotal > 0) {
        const HugeInt bonus = game.config->configEvolutionTree.PecentPromotionTotal(game.bigPromotionTotal);
        income = raisedBy(std::move(income), bonus, kWholePercent);
    }
    int64_t synergy = 0;
    for (const auto& [key, together] : mapTogether) synergy = saturatingAdd(synergy, together.percent);
    income = raisedBy(std::move(income), synergy);
    income = raisedBy(std::move(income), game.bigGamePoint * game.config->configTransfer.pecentAdd, kWholePercent);
    // init() sets the multiplier to 0, which like 1 means none; multiplying by it would wipe out
    // the income.
    if (bigDoubleTimes > 1) income *= bigDoubleTimes;
    // Both buff percentages are added first and applied once, so they do not compound with each
    // other.
    return raisedBy(std::move(income), game.HouseMoneyPercentBuffer + buildProfit.percentAddBuff);
}

void RoleHouseObject::setIncome(HugeInt income, bool includeBuff) {
    bigSecondMoney = std::move(income);
    if (includeBuff) bigSecondMoneyNoBuffer = bigSecondMoney;
    // Divides by the number of units, so callers must have ruled out 0 first.
    bigSecondMoneyOne = bigSecondMoney / houseDataGame.amount;
}

void RoleHouseObject::calculateSecondMoney(bool includeBuff) {
    clearIncome();
    // In this mode a business without a minigame earns nothing, however many units it has.
    const bool shutByChallenge = Zentavo::Instance().modeChallenge == CM_ChallengeMode_V2 &&
                                 configHouseObject->minigame == emHouseObject::Game_null;
    if (houseDataGame.amount > 0 && !shutByChallenge) setIncome(ownIncome(true), includeBuff);
}

// Every business earns what the first does, unless the number of units owned is a prime: then each earns double its
// own.
void RoleHouseObject::calculateSecondMoneyV3(bool includeBuff, int index) {
    clearIncome();
    if (houseDataGame.amount <= 0) return;
    const Zentavo& game = Zentavo::Instance();
    if (VKUtils::isPrimeNumber(game.totalHouseCount)) {
        setIncome(ownIncome(false) * 2, includeBuff);
    } else {
        // The first business works out its own income here, but the others take bigValueV3 as it
        // stands, so that has to be current before they are calculated.
        setIncome(index > 0 ? game.bigValueV3 : ownIncome(false), includeBuff);
    }
}

RoleHouseTogether& RoleHouseObject::AddTogether(const std::string& houseName, int64_t percentAdd) {
    const auto [entry, isNew] = mapTogether.try_emplace(houseName);
    RoleHouseTogether& together = entry->second;
    if (isNew) together = {houseName, Zentavo::Instance().findRoleHouse(houseName), 0};
    together.percent = saturatingAdd(together.percent, percentAdd);
    return together;
}

// Always priced afresh: in some challenges buying one business changes the price of the others. A step is cut to
// the room left, so that a press never pays for units that the limit keeps out.
void RoleHouseObject::updatePrice(int64_t count) {
    const Zentavo& game = Zentavo::Instance();
    lWantCount = lRealCount = count;
    // lWantCount keeps the large step itself, so that doBuyEvent() works out the affordable count
    // anew after each purchase.
    if (count > kLargestFixedStep) {
        lRealCount = houseDataGame.getCountFollowMoney(game.MyMoney(), price);
        return;
    }
    // With 4 units of room a step of 10 becomes 4; with none it becomes 0, and the price below is
    // then that of a single unit.
    lRealCount = std::max<int64_t>(std::min(count, houseDataGame.room()), 0);
    if (game.hasUnitLimit()) lWantCount = lRealCount;
    houseDataGame.getPriceOfNext(std::max<int64_t>(lRealCount, 1), price);
}

void RoleHouseObject::doBuyEvent() {
    updatePrice(lWantCount);
    awardReached(listRoleGameHonorCount, roleGameHonorCountIndex, houseDataGame.amount);
}

void RoleHouseObject::addRoleSecondsMoney(const HugeInt& value) {
    houseDataGame.money += value;
    awardReached(listRoleGameHonorMoney, roleGameHonorIncomeIndex, houseDataGame.money);
}

RoleGameHonor* RoleHouseObject::lastGameHonorCount() const {
    return honorAt(listRoleGameHonorCount, roleGameHonorCountIndex);
}

RoleGameHonor* RoleHouseObject::lastGameHonorIncome() const {
    return honorAt(listRoleGameHonorMoney, roleGameHonorIncomeIndex);
}

RoleGameHonor* RoleHouseObject::lastGameHonorLevel() const {
    return honorAt(listRoleGameHonorLevel, roleGameHonorLevelIndex);
}

// The cursors otherwise only move forward, so this is the way to restart them after ownership is
// taken back or a list changes.
void RoleHouseObject::initHonorEvent() {
    placeCursor(listRoleGameHonorCount, roleGameHonorCountIndex);
    placeCursor(listRoleGameHonorMoney, roleGameHonorIncomeIndex);
    placeCursor(listRoleGameHonorLevel, roleGameHonorLevelIndex);
}

void RoleHouseObject::stepHonorCount() {
    skipOwned(listRoleGameHonorCount, roleGameHonorCountIndex);
}

void RoleHouseObject::stepHonorIncome() {
    skipOwned(listRoleGameHonorMoney, roleGameHonorIncomeIndex);
}

void RoleHouseObject::stepHonorLevel() {
    skipOwned(listRoleGameHonorLevel, roleGameHonorLevelIndex);
}
