// Entering, winning and leaving challenges.
#include <algorithm>
#include <utility>

#include "state/Zentavo.h"
#include "util/Saturating.h"

using enum enChallengeMode;

namespace {

// In this challenge taps do nothing, so the first money has to come from the robot.
constexpr const char* kStartingItemV5 = "自动点击机器人";

// A challenge is won by owning a business or by earning a cycle worth some ascension points.
struct Goal {
    const char* house = "";
    // Above zero this selects a points goal; zero means the house decides.
    int points = 0;
};

Goal goalOf(enChallengeMode mode) {
    switch (mode) {
        case CM_ChallengeMode_V1: return {.house = "商住综合大厦"};
        case CM_ChallengeMode_V13:
        case CM_ChallengeMode_V14:
        case CM_ChallengeMode_V15: return {.house = "虚无连锁店"};
        case CM_ChallengeMode_V2:
        case CM_ChallengeMode_V5:
        case CM_ChallengeMode_V6:
        case CM_ChallengeMode_V11: return {.points = 10};
        case CM_ChallengeMode_V3: return {.points = 600};
        case CM_ChallengeMode_V7: return {.points = 60};
        case CM_ChallengeMode_V8: return {.points = 180};
        case CM_ChallengeMode_V12: return {.points = 15};
        default: return {};
    }
}

}  // namespace

// Switches between free play and a challenge: changes the mode, saves, then loads with read().
// Either the old or the new mode must be CM_Free, so going from one challenge to another returns
// false.
bool Zentavo::NewChallengeSave(enChallengeMode mode) {
    const bool leaving = mode == CM_Free;
    if (leaving == (modeChallenge == CM_Free)) return false;
    // Taken while the challenge is still the current mode, because updateChallengeMission() sets
    // configChallengeLast to null under CM_Free.
    const ConfigChallengeItem* won = leaving && isChallengeOver ? configChallengeLast : nullptr;

    // The previous mode is kept so that a failed save can put it back and leave play where it was.
    const enChallengeMode running = std::exchange(modeChallenge, mode);
    if (!save(kSaveChallengeSwitch)) {
        modeChallenge = running;
        _listener->showNotice(leaving ? "存档保存失败，无法退出挑战模式！" : "存档保存失败，无法进入挑战模式！");
        return false;
    }
    read();
    _listener->reloadUpgrade();

    if (mode == CM_ChallengeMode_V5) addRoleItem(kStartingItemV5, 1, false);
    if (won) {
        addOwnHonor(won->honor, false);
        AddChallenge(won->name);
    }
    // Saves again, since the item or the reward was added after the switch had been saved.
    if (won || mode == CM_ChallengeMode_V5) save();
    return true;
}

// Must run after modeChallenge changes: checkChallengeGoal() relies on the business looked up
// here, and NewChallengeSave() on the row.
void Zentavo::updateChallengeMission() {
    ChallengeRoleHouseEvent = findRoleHouse(goalOf(modeChallenge).house);
    configChallengeLast = modeChallenge == CM_Free ? nullptr : config->configChallenge.find(modeChallenge);
}

// Once met, the goal stays met, so the notice shows once even if the business is lost later. In
// CM_ChallengeMode_V3, 599 points are not enough and 600 are. A house goal whose business was not
// found is not met.
void Zentavo::checkChallengeGoal() {
    if (modeChallenge == CM_Free || isChallengeOver) return;
    const int points = goalOf(modeChallenge).points;
    isChallengeOver = points > 0 ? pointsOfCycle() >= points
                                 : ChallengeRoleHouseEvent && ChallengeRoleHouseEvent->houseDataGame.amount > 0;
    if (isChallengeOver) _listener->showNotice("挑战模式任务已完成！");
}

// Keeps one record per name: the first win stores a count of 1, the second raises it to 2.
void Zentavo::AddChallenge(const std::string& name) {
    auto& completed = roleChallengeSave.listRoleChallengeItemSave;
    const auto record = std::ranges::find(completed, name, &RoleChallengeItemSave::name);
    if (record == completed.end()) {
        completed.push_back({name, 1});
    } else {
        record->count = saturatingAdd(record->count, 1);
    }
}

const RoleChallengeItemSave* Zentavo::FindChallenge(const std::string& name) const {
    return firstRowWith(roleChallengeSave.listRoleChallengeItemSave, &RoleChallengeItemSave::name, name);
}
