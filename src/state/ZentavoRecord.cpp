// Moves one game between the running state and its saved record.
#include <algorithm>

#include "state/DataSave.h"
#include "state/Zentavo.h"
#include "util/DateTime.h"

namespace {

// Calls pair(live, saved) for every field that the record holds just as the state does.
template <class Game, class Role, class Pair>
void forEachMirror(Game& game, Role& role, Pair pair) {
    // The list serves both directions: the caller's lambda decides whether live goes to saved or
    // back, and the template lets either side be const. A field added here is therefore saved and
    // restored together. The live field must stay first in each pair, or both lambdas would copy
    // the wrong way.
    pair(game._bigMoney, role.money);
    pair(game._bigMoneyMaxLast, role.moneyMaxLast);
    pair(game._bigMoneyTotal, role.moneyTotal);
    pair(game._bigMoneyTotalHistroy, role.moneyTotalHistory);
    pair(game.bigMoneyTotalUsed, role.moneyTotalUsed);
    pair(game.bigMoneyTotalOffline, role.moneyTotalOffline);
    pair(game.bigMoneySellFoods, role.bigMoneySellFoods);
    pair(game.bigMoneyHandClick, role.bigMoneyHandClick);
    pair(game.bigGamePoint, role.bigGamePoint);
    pair(game.bigGamePointRecompensee, role.bigGamePointRecompensee);
    pair(game.bigGamePointLast, role.bigGamePointLast);
    pair(game.bigGodCount, role.bigGodCount);
    pair(game.bigGodMoney, role.bigGodMoney);
    pair(game.Selfclick, role.click);
    pair(game.SelfclickTotal, role.clickTotal);
    pair(game.SelfclickOneTimeMax, role.SelfclickOneTimeMax);
    pair(game.countLookAD, role.countLookAD);
    pair(game.timesGameTotal, role.timesGameTotal);
    pair(game.countHomeClickNews, role.countHomeClickNews);
    pair(game.countHomeClickPops, role.countHomeClickPops);
    pair(game.countUseItem, role.countUseItem);
    pair(game.skinMap, role.skinMap);
    pair(game.roleGameMineSave, role.roleGameMineSave);
    pair(game.roleAudioSave, role.roleAudioSave);
    pair(game.roleNewsSave, role.roleNewsSave);
    pair(game.roleGoldBeeSave, role.roleGoldBeeSave);
    pair(game.roleGamePlanetSave, role.roleGamePlanetSave);
    pair(game.roleSimgameExcavation, role.roleSimgameExcavation);
    pair(game.roleSimgameVendingMachine, role.roleSimgameVendingMachine);
    pair(game.roleADSave, role.roleADSave);
    pair(game.roleSimgameStreetSave, role.roleSimgameStreetSave);
    pair(game.roleSimgameExploreSave, role.roleSimgameExploreSave);
    pair(game.storeSave, role.storeSave);
    pair(game.promotionSave, role.promotionSave);
    // These three totals live inside the saved promotionSave, so they must follow the pair that
    // copies it whole. The other way round, saving would overwrite them with the copy.
    pair(game.bigPromotionTotal, role.promotionSave.bigPromotionTotal);
    pair(game.bigPromotionHonor, role.promotionSave.bigPromotionHonor);
    pair(game.bigPromotionCollection, role.promotionSave.bigPromotionCollection);
}

// Keeps just the keys, which suits maps whose entries can be found again by name when the game is
// restored.
template <class Map>
std::vector<std::string> namesIn(const Map& map) {
    std::vector<std::string> names;
    names.reserve(map.size());
    for (const auto& entry : map) names.push_back(entry.first);
    return names;
}

// Appends to the lists of the record, so the record must be empty beforehand; SaveDataSave sees to
// that. Houses are written even with an amount of 0, while empty stacks and stocks are left out.
void saveHoldings(const Zentavo& game, RoleData& role) {
    for (const RoleHouseObject* house : game.treeRoleHouseObject) {
        const HouseDataGame& data = house->houseDataGame;
        role.listHouse.push_back({house->name, data.amount, data.level, data.money});
    }
    for (const auto& [name, stock] : game._mapRoleItemStreet) {
        if (stock.amount > 0) role.listItemStreet.push_back({name, stock.amount});
    }
    for (const BuffPtr& buff : game.listRoleBuffer) {
        // Buffs that have run out, or that are marked offlineDelete, are not written and so do not
        // return after a load.
        if (buff->time > 0 && !buff->configGameBufferItem->offlineDelete) role.listBufferSave.push_back(*buff);
    }
    for (const RoleItem* stack : game.roleItemPackage.listRoleItem) {
        if (stack->amount > 0) role.roleItemPackageSave.listRoleItem.push_back({stack->name, stack->amount});
    }
}

void saveProgress(const Zentavo& game, RoleData& role) {
    // The list covers all upgrades, so ownership is tested here. The maps of owned honors,
    // milestones and pieces below need no such test.
    for (const RoleGameUpgrade* upgrade : game.listRoleGameUpgrade) {
        if (upgrade->bOwn) role.listStreet.push_back(upgrade->name);
    }
    role.roleGameHonor.honor = namesIn(game.mapHonorsOwn);
    role.roleGameHonor.milestone = namesIn(game.mapMilestonesOwn);
    for (const auto& [name, piece] : game._mapRoleGameCollectionOwn) {
        role.roleGameHonor.collection2.push_back({name, piece->count, piece->level});
    }
    for (const auto& [name, node] : game.mapRoleEvolution) {
        // mapRoleEvolution holds every node of the tree, owned or not, hence the filter.
        if (node->Own) role.roleEvolutionSave.listRoleItem.push_back(name);
    }
    role.roleKitchenSave.listKitchenSave = namesIn(game.mapRoleKitchen);
}

void restoreHoldings(Zentavo& game, const RoleData& role) {
    for (const GameFragmentSave& fragment : role.listFragment) game._mapRoleFragmentOwn[fragment.name] = fragment.count;
    for (const RoleItemSave& stack : role.roleItemPackageSave.listRoleItem) {
        // Passing true for init keeps addRoleItem from announcing stacks the player already had,
        // such as a skin unlocked long ago.
        if (stack.amount > 0) game.addRoleItem(stack.name, stack.amount, true);
    }
    for (const HouseDataSave& house : role.listHouse) {
        // A house that addHouse does not accept gives null, and its saved level and money are
        // dropped.
        if (HouseDataGame* data = game.addHouse(house.name, house.amount, true)) {
            data->level = house.level;
            data->money = house.money;
        }
    }
    // Level and money were written straight into the house data after addHouse returned, so the
    // totals are worked out only now, once for all houses.
    game.TotalHouse();
    for (const RoleItemStreetSave& stock : role.listItemStreet) game.addItemStreet(stock.name, stock.amount);
}

void restoreProgress(Zentavo& game, const RoleData& role) {
    for (const std::string& name : role.listStreet) game.addUpgradeStreet(name);
    for (const std::string& name : role.roleGameHonor.honor) game.addOwnHonor(name, true);
    for (const std::string& name : role.roleGameHonor.milestone) game.addOwnMilestone(name, false);
    for (const std::string& name : role.roleEvolutionSave.listRoleItem) {
        // A saved name that no longer has a node is skipped, so a changed table does not stop the
        // load.
        if (RoleEvolution* node = game.findEvolution(name)) node->Own = true;
    }
    // The name is both key and value; saving writes the key back.
    for (const std::string& name : role.roleKitchenSave.listKitchenSave) game.mapRoleKitchen[name] = name;
}

// Files of version 0 knew only which pieces were owned.
void restoreCollections(Zentavo& game, const RoleGameHonorSave& saved, int64_t version) {
    if (version == 0) {
        // A count of 0 marks the piece as owned without giving it an amount.
        for (const std::string& name : saved.collection) game.addGameCollection(name, 0);
        return;
    }
    for (const RoleGameCollectionItem& entry : saved.collection2) {
        // addGameCollection adds to what is owned, so the result is right only on a freshly reset
        // state. With 3 pieces still held, a saved 3 would become 6.
        if (RoleGameCollection* piece = game.addGameCollection(entry.name, entry.amount)) piece->level = entry.level;
    }
}

void restoreBuffs(Zentavo& game, const RoleData& role) {
    for (const RoleItemBufferSave& saved : role.listBufferSave) {
        if (saved.time <= 0) continue;
        // The buff is started with a time of 0 and then overwritten from the save. Copying has to
        // come second, or starting it would replace the saved values.
        if (const BuffPtr buff = game.addGameBuffer(saved.name, 0)) {
            buff->copy(saved);
            // Keeps the full length from being shorter than the time left: a saved time of 90 with
            // a timeMax of 60 gives a timeMax of 90.
            buff->timeMax = std::max(buff->timeMax, buff->time);
        }
    }
}

}  // namespace

void Zentavo::SaveDataSave(DataSave& save) {
    // Clears the old record and binds the reference to it in one step. Without the clearing,
    // saving twice into the same DataSave would double its lists.
    RoleData& role = save.role = {};
    forEachMirror(*this, role, [](const auto& live, auto& saved) { saved = live; });
    role.challengeMode = modeChallenge;
    role.time = DateTime(_lastTicks).Ticks();
    // The egg and street game data have a saved form of their own, so they are converted by their
    // copy methods instead of going through forEachMirror.
    role.gameEggDataSave.copy(roleGameEggData);
    role.roleSimgameSave.copyFromData(roleSimgameSave);
    saveHoldings(*this, role);
    saveProgress(*this, role);
}

// The state has just been reset.
void Zentavo::restore(const DataSave& played) {
    const RoleData& role = played.role;
    forEachMirror(*this, role, [](auto& live, const auto& saved) { live = saved; });
    // A record without a time keeps the present moment that the reset has set.
    if (role.time > 0) _lastTicks = role.time;
    roleChallengeSave = role.roleChallengeSave;
    roleGameEggData.copy(role.gameEggDataSave);
    roleSimgameSave.copyFromSave(role.roleSimgameSave);
    // Plain fields are in place by now; the helpers rebuild what is saved as lists of names and
    // amounts, going through the game's own add methods so that its maps and indexes are filled as
    // well.
    restoreHoldings(*this, role);
    restoreProgress(*this, role);
    restoreCollections(*this, role.roleGameHonor, played.version);
    restoreBuffs(*this, role);
}
