/*
 * Resets and copies the saved feature records, and converts the mini-game totals between their
 * saved texts and the numbers used in play. A reset assigns a fresh record or empties its list, so
 * what isn't carried over by hand returns to its default. Both conversions call copy for the plain
 * counters first and then set the totals themselves.
 */
#include "state/FeatureSaves.h"

#include <algorithm>

#include "config/FieldsJson.h"
#include "platform/Clock.h"
#include "util/Saturating.h"
#include "util/VKUtils.h"

namespace {
bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

HugeInt totalOf(const std::optional<std::string>& text) {
    return HugeInt::Parse(text.value_or(""));
}
}  // namespace

// Only myBeeMax outlives a new game. The new record is built in full before the assignment, so it
// still reads the old value.
void RoleGoldBeeSave::init(bool isGameTransfer) {
    if (!isGameTransfer) *this = {.myBeeMax = myBeeMax};
}

// The values go in by position, so their order must follow the field declarations.
void RoleGameMineSave::copy(const RoleGameMineSave& other) {
    *this = {other.countGameDay, other.timeLast, other.lookAD, bobmScroe, other.trees};
}

void StoreSave::init(bool isGameTransfer) {
    if (!isGameTransfer) *this = {};
}

void RoleSimgameSave::copy(const RoleSimgameSave& other) {
    RoleSimgameSave copied = other;
    copied.StreetMoney = StreetMoney;
    copied.StreetSellCount = StreetSellCount;
    copied.GameEggMoney = GameEggMoney;
    copied.GameMineMoney = GameMineMoney;
    *this = std::move(copied);
}

void RoleSimgameSave::copyFromData(const RoleSimgameData& data) {
    copy(data);
    StreetMoney = numberText(data.bigStreetMoney);
    StreetSellCount = numberText(data.bigStreetSellCount);
    GameEggMoney = numberText(data.bigGameEggMoney);
    GameMineMoney = numberText(data.bigGameMineMoney);
    GameExploreTotalMoney = numberText(data.bigGameExploreTotalMoney);
}

// Adding a day to the last counted date tells a kept streak from a broken one. With a streak of 5
// last counted on the 3rd, a login on the 4th makes it 6, while one on the 5th starts again at 1.
bool RoleSimgameSave::advanceStreak() {
    const DateTime now = Clock::Now();
    const DateTime last = GameContinuesDaysTicks;
    if (!VKUtils::NewDayDateTime(last, now)) return false;
    const bool unbroken = !VKUtils::NewDayDateTime(last.AddDays(1), now);
    GameContinuesDays = unbroken ? saturatingAdd(GameContinuesDays, 1) : 1;
    GameContinuesDaysTicks = now.Ticks();
    return true;
}

void RoleSimgameData::copyFromSave(const RoleSimgameSave& save) {
    copy(save);
    // The totals must come from the argument, because copy has left four of this object's own
    // texts as they were.
    bigStreetMoney = totalOf(save.StreetMoney);
    bigStreetSellCount = totalOf(save.StreetSellCount);
    bigGameEggMoney = totalOf(save.GameEggMoney);
    bigGameMineMoney = totalOf(save.GameMineMoney);
    bigGameExploreTotalMoney = totalOf(save.GameExploreTotalMoney);
}

// The flag has the opposite sense to isGameTransfer. The chosen bit and LastLevelMap are cleared
// in either case, the bit counts and the other counters only for a new game.
void RoleSimgameExcavation::init(bool isNewGame) {
    if (isNewGame) *this = {};
    PlayBit = 0;
    LastLevelMap = 0;
}

void RoleSimgameVendingMachine::init(bool isNewGame) {
    if (isNewGame) listItems.clear();
}

bool RoleSimgameVendingMachine::isExist(const std::string& name) const {
    return contains(listItems, name);
}

void RoleADSave::init(bool isGameTransfer) {
    if (!isGameTransfer) *this = {};
}

void RoleSimgameStreetSave::init(bool isGameTransfer) {
    if (!isGameTransfer) *this = {};
}

void RoleSimgameExploreSave::init(bool isGameTransfer) {
    if (isGameTransfer) return;
    RoleSimgameExploreSave fresh;
    fresh.timeGaming = timeGaming;
    fresh.countADResearch = countADResearch;
    *this = std::move(fresh);
}

void RoleSimgameExploreSave::addShip(const std::string& name) {
    if (!isExitShip(name)) ships.push_back(name);
}

bool RoleSimgameExploreSave::isExitShip(const std::string& name) const {
    return contains(ships, name);
}

bool RoleSimgameExploreSave::isOverMap(const std::string& name) const {
    return contains(overMap, name);
}

void PromotionSave::init(bool isGameTransfer) {
    if (!isGameTransfer) *this = {};
}

void RoleChallengeSave::init(bool isGameTransfer) {
    if (!isGameTransfer) listRoleChallengeItemSave.clear();
}
