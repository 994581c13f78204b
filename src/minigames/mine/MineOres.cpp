/*
 * Lists the ores whose depth range covers the mine's depth at construction, weighs them for the
 * draw and pays out what is dug. pool() tests the depth again and scales each weight by the
 * running buffs, while collect() charges the bomb meter before it gives the ore's own yield. The
 * pointers that find() and pool() hand out lead into this object's list, so they must not outlive
 * it.
 */
#include "minigames/mine/MineOres.h"

#include "state/TableNumbers.h"
#include "ui/Game.h"
#include "util/Saturating.h"

namespace {

constexpr int64_t kMaxBombMeter = 99'999'999;

// Both bounds are inclusive, and a bound of 0 or less is open: deepMin 10 with deepMax 0 covers
// depth 10 and everything below it.
bool liesAtPresentDepth(const ConfigOreItem& ore) {
    const int64_t depth = game().roleSimgameSave.GameMineDeep;
    return (ore.deepMin <= 0 || depth >= ore.deepMin) && (ore.deepMax <= 0 || depth <= ore.deepMax);
}

// Without a running buff the factor is 1, and a configured value under 1 is raised to 1, so a buff
// cannot shrink a weight or remove an ore from the draw.
int64_t buffFactor(emGameBufferItem buffClass) {
    const BuffPtr buff = game().findGameBufferForClass(buffClass);
    return buff ? std::max<int64_t>(1, tableNumber<int64_t>(buff->configGameBufferItem->times)) : 1;
}

int64_t weightFactor(const GameMineData& ore) {
    const ConfigUsedToolItem* item = ore.configUsedToolItem;
    if (!item || ore.configOreItem->oreKind != OreKind::OK_Tools) return 1;
    if (item->useStoreItem == emStoreItem::Item_kitchen) return buffFactor(emGameBufferItem::Game_Mine_NowPercentFoods);
    const bool stone = item->useStoreItem == emStoreItem::Item_material && item->kindStoreItem == emStoreKind::SK_Ore;
    return stone ? buffFactor(emGameBufferItem::Game_Mine_NowPercentStone) : 1;
}

// With recharge 100, a meter at 90 and a score of 120 make 210: two bombs are paid and 10 stays in
// the meter. If no bomb can be paid, the charge is kept, and kMaxBombMeter stops it from growing
// without end.
bool chargeBomb(int64_t score) {
    int64_t& meter = game().roleGameMineSave.bobmScroe;
    const int64_t recharge = tables().configOres.bobmRecharge;
    if (score <= 0 || meter > kMaxBombMeter) return false;
    meter = saturatingAdd(meter, score);
    const RoleItem* held = game().finRoleItem(emStoreItem::Item_game_mine_open);
    const ConfigUsedToolItem* bomb =
        held ? held->configUsedToolItem : tables().configUsedTools.find(emStoreItem::Item_game_mine_open);
    if (!bomb || recharge <= 0 || meter < recharge) return false;
    game().addRoleItem(bomb->name, meter / recharge, false);
    meter %= recharge;
    return true;
}

}  // namespace

std::string GameMineData::icon() const {
    if (configOreItem->oreKind != OreKind::OK_Collection) return configUsedToolItem ? configUsedToolItem->icon : "";
    const ConfigCollectionItem* piece = tables().configCollection.find(configOreItem->name_out);
    return piece ? piece->icon : "";
}

bool GameMineData::collect() const {
    const bool paidBomb = chargeBomb(configOreItem->bobmScore);
    if (configOreItem->oreKind == OreKind::OK_Collection) {
        game().addGameCollection(configOreItem->name_out, 1);
        game().addGameMineCollection(1);
    } else if (configOreItem->oreKind == OreKind::OK_Tools) {
        if (configUsedToolItem) {
            game().addRoleItem(configUsedToolItem->name, 1, false);
        } else {
            Log::error("配置错误" + configOreItem->name);
        }
    }
    // Counts every dug ore, including one that yields nothing.
    game().addGameMinePlayCount(1);
    return paidBomb;
}

MineOres::MineOres() {
    for (const ConfigOreItem& ore : tables().configOres.trees) {
        if (liesAtPresentDepth(ore)) listGameMineData.push_back({&ore, tables().configUsedTools.find(ore.name_out)});
    }
}

const GameMineData* MineOres::find(const std::string& name) const {
    for (const GameMineData& ore : listGameMineData) {
        if (!name.empty() && ore.configOreItem->name == name) return &ore;
    }
    return nullptr;
}

MineOres::Pool MineOres::pool() const {
    Pool weighted;
    for (const GameMineData& ore : listGameMineData) {
        // The depth may have changed since construction. An ore left behind drops out of the draw
        // here but stays in the list, so find() still resolves its name.
        if (!liesAtPresentDepth(*ore.configOreItem)) continue;
        // An order of 30 under a factor of 3 weighs 90; saturating keeps a huge product from
        // wrapping to a negative weight.
        weighted.AddWeightItem(&ore, saturatingInt32(saturatingMul(ore.configOreItem->order, weightFactor(ore))));
    }
    return weighted;
}
