#include "state/SaveRange.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "config/FieldsJson.h"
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

// A table's cap applies where the table gives one.
template <class T>
void limitByTable(T& value, int64_t cap) {
    if (cap > 0 && value > cap) value = static_cast<T>(cap);
}

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};

// Every number of a save counts, measures or dates something, so none is below 0. The fractions are seconds and
// volumes, whose ranges are set one by one below. A nested game is a game of its own and is brought into range as one.
struct NotNegative {
    template <class T>
    void operator()(std::string_view, T& field) const {
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            field = std::max<T>(field, 0);
        } else if constexpr (std::is_same_v<T, HugeInt>) {
            if (field < 0) field = 0;
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            // The statistics keep their totals as texts, which have been checked to hold numbers.
            if (field && HugeInt::Parse(*field) < 0) field->assign(1, '0');
        } else if constexpr (IsList<T>::value) {
            for (auto& row : field) (*this)({}, row);
        } else if constexpr (Record<T>) {
            field.fields(*this);
        }
    }
};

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
    // A restock timer that has run out stays below 0.
    limit(role.storeSave.time, -kMaxSeconds, kMaxSeconds);
}

// Buffs that have been renamed, by the name that a save from before still holds them by. A running buff that the
// table no longer knows would be dropped.
constexpr std::pair<std::string_view, std::string_view> kRenamedBuffs[] = {{"洛阳纸贵", "人手一份"}};

void renameFormerBuff(std::string& name) {
    for (const auto& [former, current] : kRenamedBuffs) {
        if (name == former) name = current;
    }
}

void limitBuffs(std::vector<RoleItemBufferSave>& buffs, const ConfigGameBuffer& table) {
    for (RoleItemBufferSave& buff : buffs) {
        renameFormerBuff(buff.name);
        limit(buff.time, 0, kMaxSeconds);
        if (const ConfigGameBufferItem* row = table.find(buff.name)) limitByTable(buff.time, row->limit);
    }
}

void limitProgress(RoleData& role, const ScripTableConfig& config) {
    for (HouseDataSave& house : role.listHouse) {
        limit(house.amount, 0, config.configHouse.maxAmount);
        limit(house.level, 0, config.configHouse.maxLevel);
    }
    for (RoleGameCollectionItem& piece : role.roleGameHonor.collection2) {
        limit(piece.level, 0, RoleGameCollection::kMaxLevel);
    }
    role.promotionSave.fields([](std::string_view, HugeInt& level) { limit(level, 0, kMaxPromotionLevel); });
    limitByTable(role.roleGoldBeeSave.myBee, config.configGoldBee.ownMaxCount);
    if (const auto ages = std::ssize(config.configGamePlanet.Ages); ages > 0) {
        limit(role.roleGamePlanetSave.level, 0, static_cast<int32_t>(ages - 1));
    }
}

void limitDrilling(RoleSimgameExcavation& drilling, const ConfigSimgameExcavation& table) {
    drilling.CountBit.resize(RoleSimgameExcavation::kBitKinds);
    for (int64_t& count : drilling.CountBit) limitByTable(count, table.bitCountMax);
    limit(drilling.PlayBit, 0, RoleSimgameExcavation::kBitKinds);
    limit(drilling.LastLevelMap, 0, std::ssize(table.listConfigExcavationMile) - 1);
}

void limitGame(DataSave& save, const ScripTableConfig& config, enChallengeMode lowestMode) {
    save.fields(NotNegative());
    RoleData& role = save.role;
    limit(role.challengeMode, lowestMode, enChallengeMode::CM_ChallengeMode_V15);
    limit(role.skinMap, 0, Zentavo::kSkinCount - 1);
    limit(role.roleAudioSave.volumeBGM, 0, 1);
    limit(role.roleAudioSave.volumeEffect, 0, 1);
    limit(role.roleNewsSave.select, 0, kNewsItems);
    limitDates(role);
    limitBuffs(role.listBufferSave, config.configBuffer);
    limitProgress(role, config);
    limitDrilling(role.roleSimgameExcavation, config.configSimgameExcavation);
}

}  // namespace

void bringIntoRange(DataSave& save, const ScripTableConfig& config) {
    limitGame(save, config, enChallengeMode::CM_Free);
    // A nested game taken for free play would overwrite the real one at the next save.
    if (save.role.dataSave) limitGame(*save.role.dataSave, config, enChallengeMode::CM_ChallengeMode_V1);
}

void bringIntoRange(DataSaveLog& log) {
    log.fields(NotNegative());
    limit(log.save_time, 0, DateTime::MaxTicks);
}
