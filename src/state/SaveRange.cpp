#include "state/SaveRange.h"

#include <algorithm>

#include "state/DataSave.h"
#include "state/Zentavo.h"
#include "util/DateTime.h"

namespace {

// About thirty years: no countdown of the game comes near it.
constexpr int64_t kMaxSeconds = 1'000'000'000;
// Promotion prices grow by a power of the level, which no amount of money takes this far.
constexpr int kMaxPromotionLevel = 20'000;
constexpr int kNewsItems = 3;

template <class T>
void limit(T& value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    value = std::max(low, std::min(value, high));
}

template <class... T>
void notNegative(T&... values) {
    ((values = std::max<T>(values, 0)), ...);
}

void limitDates(RoleData& role) {
    for (int64_t* ticks :
         {&role.time, &role.countADOneDayTime, &role.roleGamePlanetSave.lastTime, &role.roleGamePlanetSave.lastTimeAD,
          &role.roleNewsSave.lastTime, &role.roleGoldBeeSave.lastTime, &role.roleGoldBeeSave.growTime,
          &role.roleGameMineSave.timeLast, &role.storeSave.timeAD, &role.gameEggDataSave.time,
          &role.gameEggDataSave.timeAD, &role.roleSimgameSave.GameContinuesDaysTicks,
          &role.roleSimgameExcavation.timesAD, &role.roleSimgameExcavation.times, &role.roleADSave.timeFreeAD,
          &role.roleSimgameStreetSave.timeFreeAD, &role.roleSimgameExploreSave.timeGameStart}) {
        limit(*ticks, 0, DateTime::MaxTicks);
    }
    limit(role.roleSimgameExploreSave.timeGaming, 0, kMaxSeconds);
    limit(role.storeSave.time, -kMaxSeconds, kMaxSeconds);
    for (RoleItemBufferSave& buff : role.listBufferSave) limit(buff.time, 0, kMaxSeconds);
}

void limitProgress(RoleData& role, const ScripTableConfig& config) {
    notNegative(role.moneyTotal, role.bigGamePoint, role.timesGameTotal);
    for (HouseDataSave& house : role.listHouse) {
        limit(house.amount, 0, config.configHouse.maxAmount);
        limit(house.level, 0, config.configHouse.maxLevel);
    }
    for (RoleGameCollectionItem& piece : role.roleGameHonor.collection2) {
        notNegative(piece.amount);
        limit(piece.level, 0, RoleGameCollection::kMaxLevel);
    }
    role.promotionSave.fields([](std::string_view, HugeInt& level) { limit(level, 0, kMaxPromotionLevel); });
}

void limitDrilling(RoleSimgameExcavation& drilling, const ConfigSimgameExcavation& table) {
    drilling.CountBit.resize(RoleSimgameExcavation::kBitKinds);
    for (int64_t& count : drilling.CountBit) notNegative(count);
    limit(drilling.PlayBit, 0, RoleSimgameExcavation::kBitKinds);
    limit(drilling.LastLevelMap, 0, std::ssize(table.listConfigExcavationMile) - 1);
}

void limitGame(RoleData& role, const ScripTableConfig& config, enChallengeMode lowestMode) {
    limit(role.challengeMode, lowestMode, enChallengeMode::CM_ChallengeMode_V15);
    limit(role.skinMap, 0, Zentavo::kSkinCount - 1);
    limit(role.roleAudioSave.volumeBGM, 0, 1);
    limit(role.roleAudioSave.volumeEffect, 0, 1);
    limit(role.roleNewsSave.select, 0, kNewsItems);
    notNegative(role.roleGamePlanetSave.level, role.roleGoldBeeSave.myBee);
    limitDates(role);
    limitProgress(role, config);
    limitDrilling(role.roleSimgameExcavation, config.configSimgameExcavation);
}

}  // namespace

void bringIntoRange(DataSave& save, const ScripTableConfig& config) {
    limitGame(save.role, config, enChallengeMode::CM_Free);
    // A nested game taken for free play would overwrite the real one at the next save.
    if (save.role.dataSave) limitGame(save.role.dataSave->role, config, enChallengeMode::CM_ChallengeMode_V1);
}
