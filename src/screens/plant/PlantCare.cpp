/*
 * Counts the daily care in the saved plant record and applies what each action earns: money,
 * growth time or a bean. The limits and the ranges come from the bean table. The three actions do
 * not check the limit themselves, so callers ask usesLeft() first.
 */
#include "screens/plant/PlantCare.h"

#include "platform/Clock.h"
#include "state/Percent.h"
#include "ui/Game.h"
#include "util/Random.h"
#include "util/Saturating.h"
#include "util/VKUtils.h"

namespace PlantCare {
namespace {

RoleGoldBeeSave& record() {
    return game().roleGoldBeeSave;
}

const ConfigGoldBee& tuning() {
    return tables().configGoldBee;
}

void restoreUses() {
    record().countWater = record().countFood = record().countProtect = 0;
}

}  // namespace

void resetOnNewDay() {
    RoleGoldBeeSave& plant = record();
    const DateTime now = Clock::Now();
    // growTime holds the moment of the last reset; if it were not set below, the counts would be
    // cleared again on each call.
    if (!VKUtils::NewDayDateTime(DateTime(plant.growTime), now)) return;
    plant.growTime = now.Ticks();
    plant.countTalk = plant.countTalkPrize = plant.countPrize = plant.countAD = 0;
    restoreUses();
}

int64_t usesLeft(Action action) {
    const int64_t limits[kActions] = {tuning().countWaterMax, tuning().countFoodMax, tuning().countProtectMax};
    const int64_t used[kActions] = {record().countWater, record().countFood, record().countProtect};
    // The floor keeps the tests for 0 valid: 5 uses against a limit of 3 give 0 and not -2.
    return std::max<int64_t>(saturatingSub(limits[action], used[action]), 0);
}

bool isAllUsedUp() {
    return usesLeft(Water) == 0 && usesLeft(Food) == 0 && usesLeft(Protect) == 0;
}

bool hasVideoResetLeft() {
    return record().countAD < tuning().ADMaxCount;
}

void resetByVideo() {
    if (!hasVideoResetLeft()) return;
    ++record().countAD;
    // Only the care uses come back; the talk and prize counts wait for the new day.
    restoreUses();
}

HugeInt water() {
    ++record().countWater;
    game().addPlantWaters();
    // The reward scales with MoneySeconds, so it keeps pace with the player's income.
    const HugeInt money = game().MoneySeconds * Random::Range(tuning().moneyWaterMin, tuning().moneyWaterMax);
    game().addMoney(money);
    return money;
}

int fertilise() {
    ++record().countFood;
    game().addPlantFoods();
    const int minutes = Random::Range(tuning().timeFoodMin, tuning().timeFoodMax);
    // Moving the start of growth back counts as time grown: 5 minutes take off 300 seconds' worth
    // of ticks.
    record().lastTime -= int64_t{minutes} * 60 * DateTime::TicksPerSecond;
    return minutes;
}

bool controlPests() {
    ++record().countProtect;
    game().addPlantProtect();
    // The chance is measured against kHundredthsOfPercent, so a percentGetBee of half that value
    // finds a bean about every second time.
    const bool found = Random::Range(0, kHundredthsOfPercent) < tuning().percentGetBee;
    if (found) game().addBee(1);
    return found;
}

}  // namespace PlantCare
