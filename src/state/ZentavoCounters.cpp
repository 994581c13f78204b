// The statistics through which screens and mini-games report play. Each awards the achievements of its class.
#include <algorithm>

#include "state/Zentavo.h"
#include "util/Saturating.h"

using enum emHonorClass;

// Adds to a statistic and awards every achievement of the class that the new total reaches. The
// statistic is passed by reference, so the caller's saved field changes. In a bare challenge
// neither the total nor the achievements move.
void Zentavo::countChain(int64_t& statistic, int64_t count, emHonorClass honorClass) {
    if (isBareChallenge()) return;
    statistic = saturatingAdd(statistic, count);
    awardChain(honorClass, statistic);
}

// The same for amounts of money and other totals too large for 64 bits, which therefore need no
// saturating sum.
void Zentavo::countChain(HugeInt& statistic, const HugeInt& count, emHonorClass honorClass) {
    if (isBareChallenge()) return;
    statistic += count;
    awardChain(honorClass, statistic);
}

// Awards at most one achievement a call.
void Zentavo::countOne(int64_t& statistic, emHonorClass honorClass) {
    if (isBareChallenge()) return;
    statistic = saturatingAdd(statistic, 1);
    awardNext(honorClass, statistic);
}

// Keeps a record instead of a sum: with 12 stored, a value of 9 or 12 changes nothing and 15
// replaces it. Achievements are tested only when the record is beaten.
void Zentavo::countBest(int64_t& statistic, int64_t value, emHonorClass honorClass) {
    if (isBareChallenge() || value <= statistic) return;
    statistic = value;
    awardChain(honorClass, statistic);
}

// Changes the bean balance; a negative count spends, as buyHouseLevel() does. Achievements follow
// the lifetime total, which spending does not lower.
void Zentavo::addBee(int64_t count) {
    RoleGoldBeeSave& beans = roleGoldBeeSave;
    // The balance stays between 0 and ownMaxCount: with 90 held and a maximum of 100, adding 20
    // gives 100, and taking 95 from 90 gives 0.
    beans.myBee = std::min(std::max<int64_t>(saturatingAdd(beans.myBee, count), 0), config->configGoldBee.ownMaxCount);
    // A total of zero is seeded from the balance, which already includes this count, so adding the
    // count as well would count it twice. Later only positive counts are added: a total of 50
    // becomes 70 after +20 and stays 70 after -30.
    beans.myBeeTotal =
        beans.myBeeTotal == 0 ? beans.myBee : saturatingAdd(beans.myBeeTotal, std::max<int64_t>(count, 0));
    beans.myBeeMax = std::max(beans.myBeeMax, beans.myBee);
    awardChain(HC_BeeMaxCount, beans.myBeeTotal);
}

void Zentavo::addGameMinePlayCount(int64_t count) {
    countChain(roleSimgameSave.GameMinePlayCount, count, HC_SimGameMineCount);
}

void Zentavo::addGameMineDeep() {
    countChain(roleSimgameSave.GameMineDeep, 1, HC_SimGameMineDeep);
}

void Zentavo::addGameMineMoney(const HugeInt& money) {
    countChain(roleSimgameSave.bigGameMineMoney, money, HC_SimGameMineSell);
}

void Zentavo::addGameMineCollection(int64_t count) {
    countChain(roleSimgameSave.GameMineCollection, count, HC_SimGameMineCollection);
}

// The amount is one result compared with the record, not an addition to it.
void Zentavo::addGameMineBestStone(int64_t amount) {
    countBest(roleSimgameSave.GameMineBestStone, amount, HC_SimGameMineBestStone);
}

void Zentavo::addSimgameStreetHonorMoney(const HugeInt& money) {
    countChain(roleSimgameSave.bigStreetMoney, money, HC_SimGameStreetMoney);
}

void Zentavo::addSimgameStreetHonorSell(const HugeInt& count) {
    countChain(roleSimgameSave.bigStreetSellCount, count, HC_SimGameStreetSellCountMax);
}

// Goes through countOne(), so if several thresholds are already passed, each further customer
// brings one achievement until they are caught up.
void Zentavo::addSimgameStreetHonorCustom() {
    countOne(roleSimgameSave.StreetCustomCount, HC_SimGameStreetCustomCountMax);
}

// Reports one finished round: counts it, updates the longest time and awards by the time of this
// round. The check here is needed because addGameFallDownMaxTime() has none of its own and would
// store a record during a bare challenge.
void Zentavo::SetSimgameFalldownTimes(int64_t time) {
    if (isBareChallenge()) return;
    addGameFallDownCount();
    addGameFallDownMaxTime(time);
    awardChain(HC_SimGameFallDownTimes, time);
}

void Zentavo::addGameFallDownCount() {
    countChain(roleSimgameSave.GameFallDownCount, 1, HC_SimGameFallDownCount);
}

// Stores the record without awarding; SetSimgameFalldownTimes() does that.
void Zentavo::addGameFallDownMaxTime(int64_t time) {
    roleSimgameSave.GameFallDownMaxTime = std::max(roleSimgameSave.GameFallDownMaxTime, time);
}

void Zentavo::addGameEggCount(int64_t count) {
    countChain(roleSimgameSave.GameEggPlayCount, count, HC_SimGameEggTimes);
}

void Zentavo::addGameEggMoney(const HugeInt& money) {
    countChain(roleSimgameSave.bigGameEggMoney, money, HC_SimGameEggMoney);
}

void Zentavo::addGameEggCollection(int64_t count) {
    countChain(roleSimgameSave.GameEggCollection, count, HC_SimGameEggCollection);
}

// A plain sum with no achievement class behind it, which also grows in a bare challenge.
void Zentavo::addGameEggCountBuffers(int64_t count) {
    roleSimgameSave.GameEggCountBuffers = saturatingAdd(roleSimgameSave.GameEggCountBuffers, count);
}

void Zentavo::addGameExcavationPlayCount(int64_t count) {
    countChain(roleSimgameSave.GameExcavationPlayCount, count, HC_ExcavationGameCount);
}

void Zentavo::addGameExcavationDeep(int64_t count) {
    countChain(roleSimgameSave.GameExcavationDeep, count, HC_ExcavationGameDeep);
}

void Zentavo::addKitchenTotal(int64_t count) {
    countChain(roleSimgameSave.GameKitchenTotal, count, HC_SimGameKitchenTotal);
}

void Zentavo::addKitchenFails(int64_t count) {
    countChain(roleSimgameSave.GameKitchenFails, count, HC_SimGameKitchenFails);
}

void Zentavo::addKitchenOne(int64_t count) {
    countChain(roleSimgameSave.GameKitchenOne, count, HC_SimGameKitchenOne);
}

void Zentavo::addKitchenTwo(int64_t count) {
    countChain(roleSimgameSave.GameKitchenTwo, count, HC_SimGameKitchenTwo);
}

void Zentavo::addKitchenThree(int64_t count) {
    countChain(roleSimgameSave.GameKitchenThree, count, HC_SimGameKitchenThree);
}

void Zentavo::addKitchenFour(int64_t count) {
    countChain(roleSimgameSave.GameKitchenFour, count, HC_SimGameKitchenFour);
}

void Zentavo::addKitchenFive(int64_t count) {
    countChain(roleSimgameSave.GameKitchenFive, count, HC_SimGameKitchenFive);
}

void Zentavo::addKitchenClass(int64_t count) {
    countChain(roleSimgameSave.GameKitchenClass, count, HC_SimGameKitchenClass);
}

// Maps a zero-based level to its counter: 0 goes to addKitchenOne(), 4 to addKitchenFive(). Levels
// outside 0 to 4 are ignored, so the table is not read out of bounds. The order of the table is
// therefore the meaning of the level.
void Zentavo::addKitchenLevel(int level, int64_t count) {
    constexpr std::array byQuality = {&Zentavo::addKitchenOne, &Zentavo::addKitchenTwo, &Zentavo::addKitchenThree,
                                      &Zentavo::addKitchenFour, &Zentavo::addKitchenFive};
    if (level >= 0 && level < std::ssize(byQuality)) (this->*byQuality[level])(count);
}

// Counts different recipes, not dishes: emplace() reports true only when the recipe was not yet in
// the map, so cooking it again adds nothing.
void Zentavo::AddRoleKitchen(const std::string& recipe) {
    if (mapRoleKitchen.emplace(recipe, recipe).second) addKitchenClass(1);
}

void Zentavo::addGameExploreCount() {
    countChain(roleSimgameSave.GameExploreCount, 1, HC_SimGameExploreCount);
}

void Zentavo::addGameExploreIndent(int64_t count) {
    countChain(roleSimgameSave.GameGameExploreIndent, count, HC_SimGameExploreIndent);
}

void Zentavo::addGameExploreCollection(int64_t count) {
    countChain(roleSimgameSave.GameExploreCollection, count, HC_SimGameExploreCollection);
}

void Zentavo::addGameExploreTotalMoney(const HugeInt& money) {
    countChain(roleSimgameSave.bigGameExploreTotalMoney, money, HC_SimGameExploreTotalMoney);
}

void Zentavo::addGameVendingMachineKillers(int64_t count) {
    countChain(roleSimgameSave.GameVendingMachineKillers, count, HC_SimGameVendingMachineKillers);
}

// Takes the time of one round and keeps the longest, unlike addGameVendingMachineKillers(), which
// sums.
void Zentavo::addGameVendingMachineTimes(int64_t time) {
    countBest(roleSimgameSave.GameVendingMachineTimes, time, HC_SimGameVendingMachineTimes);
}

void Zentavo::addPlantWaters() {
    countOne(roleGoldBeeSave.countWaterMax, HC_PlantWatersMaxCount);
}

void Zentavo::addPlantFoods() {
    countOne(roleGoldBeeSave.countFoodMax, HC_PlantFoodsMaxCount);
}

void Zentavo::addPlantProtect() {
    countOne(roleGoldBeeSave.countProtectMax, HC_PlantProtectMaxCount);
}

void Zentavo::addPlantTalks() {
    countOne(roleGoldBeeSave.countTalkMax, HC_PlantTalksMaxCount);
}

void Zentavo::adHomeClickPops() {
    countChain(countHomeClickPops, 1, HC_HomePopsCount);
}

void Zentavo::addHomeClickNews() {
    countOne(countHomeClickNews, HC_NewsClickMaxCount);
}

void Zentavo::lookAD() {
    countOne(countLookAD, HC_ADLookCount);
}

// Stores the longest run of taps even in a bare challenge, where awardIfReached() refuses the
// achievement.
void Zentavo::updateClickContinueCounts(int64_t count) {
    if (count <= SelfclickOneTimeMax) return;
    SelfclickOneTimeMax = count;
    CheckClickContinueCounts();
}

// Separate from the update so that the stored record can be tested again without a new one, for
// instance after play in which awards were refused.
void Zentavo::CheckClickContinueCounts() {
    awardChain(HC_ClickOneTimesMaxCount, SelfclickOneTimeMax);
}

// Awards only when advanceStreak() reports a change, so further calls that leave the streak alone
// cost nothing.
void Zentavo::NewContinuesDays() {
    if (roleSimgameSave.advanceStreak()) awardChain(HC_GameContinuesDays, roleSimgameSave.GameContinuesDays);
}
