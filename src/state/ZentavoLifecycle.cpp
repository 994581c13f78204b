// What an ascension and a new game clear, and what they keep.
#include <algorithm>
#include <utility>

#include "platform/Clock.h"
#include "state/Zentavo.h"

// Clears the game for an ascension (isGameTransfer true) or for a new game (false). Both paths end
// buffs and reset the cycle first; an ascension then carries the mine over and renews the houses,
// while a new game also wipes lasting progress and totals. Reset alone leaves the game half
// prepared: startCycle has to follow, because it hands the current points to the transfer table
// and rebuilds the honor cursors. GameTransfer and NewGameData run that sequence and then ask the
// listener to reload the upgrades.
void Zentavo::Reset(bool isGameTransfer) {
    resetBuffs(isGameTransfer);
    resetCycle(isGameTransfer);
    roleItemPackage.init(isGameTransfer);
    if (isGameTransfer) {
        // resetCycle has just set _lastTicks to the present, so this pulls back a bee time that
        // lies in the future and leaves an earlier one as it is.
        roleGoldBeeSave.lastTime = std::min(roleGoldBeeSave.lastTime, _lastTicks);
        roleGameMineSave.Transfer();
        newGameHouse();
        // There a price follows the units owned, which are gone now.
        if (modeChallenge == enChallengeMode::CM_ChallengeMode_V14) {
            for (RoleHouseObject* house : treeRoleHouseObject) house->houseDataGame.ResetPriceLIst();
        }
    } else {
        resetLastingProgress();
        resetLastingTotals();
    }
}

void Zentavo::resetBuffs(bool isGameTransfer) {
    for (const BuffPtr& buff : listRoleBuffer) {
        // Runs inside a walk over listRoleBuffer, so endBuff must not add or remove entries there.
        // Buffs marked lifeTransfer keep running through an ascension.
        if (!isGameTransfer || !buff->configGameBufferItem->lifeTransfer) endBuff(buff);
    }
    if (!isGameTransfer) listRoleBuffer.clear();
}

void Zentavo::resetCycle(bool isGameTransfer) {
    buyBaseNubers = 1;
    _lastTicks = Clock::Now().Ticks();
    _fTime = 0;
    Selfclick = _bigMoney = _bigMoneyMaxLast = _bigMoneyTotal = _bigMoneyAdd = 0;
    _bigMoneyClick = 1;
    SelfDouble = SelfDoublePercent = 0;
    _mapRoleItemStreet.clear();

    storeSave.init(isGameTransfer);
    roleADSave.init(isGameTransfer);
    roleSimgameStreetSave.init(isGameTransfer);
    roleSimgameExploreSave.init(isGameTransfer);
    promotionSave.init(isGameTransfer);
    roleChallengeSave.init(isGameTransfer);
    roleGoldBeeSave.init(isGameTransfer);
    roleNewsSave = {};
    roleGamePlanetSave = {};
    // Unlike the saves above, these two receive true for a new game and false for an ascension.
    roleSimgameExcavation.init(!isGameTransfer);
    roleSimgameVendingMachine.init(!isGameTransfer);

    for (RoleGameUpgrade* upgrade : listRoleGameUpgrade) {
        // The flag is cleared before the event goes out, so a handler reads the new state, and
        // upgrades that were not owned send nothing.
        if (std::exchange(upgrade->bOwn, false)) upgrade->PostEvent();
    }
    for (RoleGameUpgradeGroup* group : listRoleGameUpgradeGroup) group->PostEvent();
}

void Zentavo::resetLastingProgress() {
    modeChallenge = enChallengeMode::CM_Free;
    isChallengeOver = false;
    _freePlay.reset();
    roleGameEggData = {};
    roleGameMineSave = {};
    roleSimgameSave = {};
    roleAudioSave = {};
    mapRoleKitchen.clear();
    _mapRoleFragmentOwn.clear();

    for (const auto& [name, node] : mapRoleEvolution) node->Own = node->isSelected = false;
    // The map is emptied before the loop starts, so a handler called from doEventChange already
    // finds no owned honors. The old entries live on in the temporary until the loop ends.
    for (const auto& [name, honor] : std::exchange(mapHonorsOwn, {})) {
        honor->bOwn = honor->isNew = false;
        honor->doEventChange();
    }
    mapMilestonesOwn.clear();
    for (RoleGameMilestone* milestone : treeMilestones) {
        milestone->code = RoleGameMilestone::kUnreached;
        milestone->doEventChange();
    }
    for (const auto& [name, piece] : std::exchange(_mapRoleGameCollectionOwn, {})) piece->init();
    for (RoleGameCollectionGroup* set : listRoleGameCollectionGroup) set->init();
    for (RoleHouseObject* house : treeRoleHouseObject) house->init();
    // Has to come after the houses are reset, or the totals would still rest on the old ones.
    TotalHouse();
}

void Zentavo::resetLastingTotals() {
    bigPromotionTotal = bigPromotionHonor = bigPromotionCollection = bigPromotionGamePoint = 0;
    bigGamePointRecompensee = bigGamePointLast = bigGamePoint = bigGodCount = bigGodMoney = 0;
    bigMoneyTotalUsed = bigMoneyTotalOffline = _bigMoneyTotalHistroy = bigMoneyHandClick = bigMoneySellFoods = 0;
    SelfclickTotal = HouseCountSecondMoney = 0;
    countLookAD = timesGameTotal = countHomeClickNews = countHomeClickPops = countHomeLevelTotal = 0;
    percentExcavationDouble = countUseItem = SelfclickOneTimeMax = 0;
    skinMap = 0;
    _listener->setDailyAdCount({});
}

// Follows every reset and every read.
void Zentavo::startCycle() {
    config->configTransfer.newTransfer(bigGamePoint);
    rebuildHonorCursors();
    rebuildHouseHonors();
    updateChallengeMission();
}

void Zentavo::NewGameData() {
    Reset(false);
    startCycle();
    _listener->reloadUpgrade();
}

// Refreshes the transfer table from the money earned in this cycle and returns a reference into
// it, so the value can change with the next update.
const HugeInt& Zentavo::pointsOfCycle() {
    config->configTransfer.updateTransfer(_bigMoneyTotal);
    return config->configTransfer.pointTransferSelf;
}

// Order matters. The money honor is judged before Reset sets _bigMoney to 0, and the points are
// added before startCycle reads bigGamePoint. With 40 points held and 10 gained, both point fields
// become 50. The count of ascensions survives Reset(true), and its honor is awarded once the
// cursors are rebuilt.
void Zentavo::GameTransfer(HugeInt points) {
    awardChain(emHonorClass::HC_GodMaxMoney, _bigMoney);
    bigGamePoint += points;
    bigGamePointLast = bigGamePoint;
    ++bigGodCount;
    Reset(true);
    startCycle();
    _listener->reloadUpgrade();
    awardNext(emHonorClass::HC_GodCount, bigGodCount);
}
