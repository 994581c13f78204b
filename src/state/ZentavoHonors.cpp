// Awarding achievements, and reaching and claiming milestones.
#include <fmt/core.h>

#include <algorithm>

#include "state/RecordLists.h"
#include "state/Zentavo.h"

using enum emHonorClass;

// Marks an achievement as owned. While loading, the news flag, the view and the milestones are
// skipped, so a restored game does not announce old awards; rebuildHonorCursors() brings the
// milestones up to date.
void Zentavo::addOwnHonor(RoleGameHonor& honor, bool loading) {
    honor.bOwn = true;
    mapHonorsOwn[honor.name] = &honor;
    honor.doEventChange();
    if (!loading) {
        honor.isNew = true;
        if (honor.roleGameHonorGroupShow) honor.roleGameHonorGroupShow->ReloadCount();
        _listener->addOwnHonorView(*honor.configHonorItem);
        // Needs the entry made in mapHonorsOwn above, because milestones are reached by the size
        // of that map.
        stepMilestone();
    }
    resetUpdateMoney = true;
}

void Zentavo::addOwnHonor(const std::string& name, bool loading) {
    if (RoleGameHonor* honor = findIn(mapHonors, name)) addOwnHonor(*honor, loading);
}

// Tells whether the value reaches the threshold, not whether something was awarded: an achievement
// already owned also gives true, which lets awardNext() move past it. Null is accepted and gives
// false.
bool Zentavo::awardIfReached(RoleGameHonor* honor, const HugeInt& value) {
    if (!honor || isBareChallenge() || value < honor->value_Bigint) return false;
    if (!honor->bOwn) addOwnHonor(*honor, false);
    return true;
}

bool Zentavo::awardNext(emHonorClass honorClass, const HugeInt& value) {
    // A reference into lastHonors, so the place reached in the chain is remembered between calls.
    RoleGameHonor*& cursor = lastHonors[honorClass];
    if (cursor) cursor = cursor->step();
    if (!awardIfReached(cursor, value)) return false;
    cursor = cursor->step();
    return true;
}

// With thresholds 10, 100 and 1000 and a value of 150, this awards the first two and stops at the
// third, where awardNext() alone would award just the first. It ends at the chain's end or the
// first threshold not reached.
void Zentavo::awardChain(emHonorClass honorClass, const HugeInt& value) {
    while (awardNext(honorClass, value)) continue;
}

void Zentavo::stepMoneyHonors() {
    awardNext(HC_MoneyTotalHistroy, _bigMoneyTotalHistroy);
    awardNext(HC_MoneySeconds, _bigMoneyAdd);
}

// Marks milestones as reached, in order, until one asks for more achievements than are owned; the
// rows must therefore rise in value. Prizes wait for addOwnMilestone().
void Zentavo::stepMilestone() {
    RoleGameMilestone*& cursor = lastRoleGameMilestone;
    while (cursor && (cursor = cursor->step()) && std::ssize(mapHonorsOwn) >= cursor->configHonorMilestone->value) {
        cursor->code = RoleGameMilestone::kReached;
        cursor->doEventChange();
    }
    recountMilestones();
}

// Counts milestones reached but not yet claimed, so it has to follow each change of a code.
void Zentavo::recountMilestones() {
    countNewsMilestone = std::ranges::count(treeMilestones, RoleGameMilestone::kReached, &RoleGameMilestone::code);
}

void Zentavo::addOwnMilestone(RoleGameMilestone& milestone, bool payPrizes) {
    if (milestone.code == RoleGameMilestone::kClaimed) return;
    // Set before the prizes are paid, so a repeated call for this milestone returns at the check
    // above and pays nothing more.
    milestone.code = RoleGameMilestone::kClaimed;
    mapMilestonesOwn[milestone.name] = &milestone;
    if (payPrizes) {
        for (const ConfigHonorMilestonePrize& prize : milestone.configHonorMilestone->prizes) {
            addRoleItem(prize.name, prize.count, false);
            _listener->addUpMessage(fmt::format("领取到里程碑奖励道具:{0}X{1}", prize.name, prize.count));
        }
    }
    milestone.doEventChange();
    recountMilestones();
    resetUpdateMoney = true;
}

void Zentavo::addOwnMilestone(const std::string& name, bool payPrizes) {
    if (RoleGameMilestone* milestone = findIn(mapMilestones, name)) addOwnMilestone(*milestone, payPrizes);
}

// Indexes the achievements still missing by their exact number of units, for awardEqualUnits(). It
// has to be rebuilt after each such award, or an owned one would stay listed.
void Zentavo::initCountHonorsTimes() {
    indexCountHonorsTimes.clear();
    for (RoleGameHonor* honor : listRoleGameHonorGroup[HC_HouseTimeCount]->listRoleGameHonor) {
        if (!honor->bOwn) indexCountHonorsTimes[honor->value_Bigint.ToInt64()] = honor;
    }
}

// Run once ownership is known: the cursors step from the head of each chain according to what is
// owned, and stepMilestone() reads the size of mapHonorsOwn.
void Zentavo::rebuildHonorCursors() {
    for (const RoleGameHonorGroup* chain : listRoleGameHonorGroup) {
        const auto& honors = chain->listRoleGameHonor;
        lastHonors[chain->index] = honors.empty() ? nullptr : honors.front()->step();
    }
    initCountHonorsTimes();
    lastRoleGameMilestone = treeMilestones.empty() ? nullptr : treeMilestones.front();
    stepMilestone();
}

void Zentavo::rebuildHouseHonors() {
    const auto watching = [&](emHonorClass honorClass, const RoleHouseObject& house) {
        // A copy, so that erasing the other businesses' entries leaves the group's own chain
        // whole.
        std::vector<RoleGameHonor*> honors = listRoleGameHonorGroup[honorClass]->listRoleGameHonor;
        std::erase_if(honors, [&](RoleGameHonor* honor) { return honor->configHonorItem->value_key != house.name; });
        return honors;
    };
    for (const auto& [name, house] : mapRoleHouseObject) {
        house->listRoleGameHonorCount = watching(HC_HouseCount, *house);
        house->listRoleGameHonorMoney = watching(HC_HouseIncome, *house);
        house->listRoleGameHonorLevel = watching(HC_HouseLevel, *house);
        house->initHonorEvent();
    }
}
