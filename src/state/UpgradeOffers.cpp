/*
 * Builds a price-sorted list of the upgrades not yet owned and keeps it current. A rebuild starts
 * every offer locked; repeated checks then unlock offers by the game's progress and compare their
 * prices with the balance. A purchase reported by the game's signal takes its offer out of the
 * list.
 */
#include "state/UpgradeOffers.h"

#include <algorithm>

#include "state/Zentavo.h"

namespace {

// In place of a business, an upgrade may ask for a number of taps.
constexpr const char* kTapCondition = "click";

bool isUnlocked(const ConfigStreetUpgradeItem& row, const Zentavo& game) {
    if (game.bigMoneyMaxLast() < row.int_condition_maxMoney) return false;
    // A key that matches no node sets no condition; only a node that is found and not owned
    // blocks.
    if (const RoleEvolution* node = game.findEvolution(row.key_Evolution); node && !node->Own) return false;
    if (!std::ranges::all_of(row.condition, [&](const std::string& key) { return game.checkUpgradeStreet(key); })) {
        return false;
    }
    if (row.key_house.empty()) return true;
    if (row.key_house == kTapCondition) return game.SelfclickTotal >= row.int_house;
    return game.amountHouse(row.key_house) >= row.int_house;
}

}  // namespace

UpgradeOffers::UpgradeOffers()
    : _purchases(
          Zentavo::Instance().addUpgradeDelegate([this](RoleGameUpgrade& bought) { OnUpgradeDelegate(bought); })) {
    reloadUpgrade();
}

void UpgradeOffers::reloadUpgrade() {
    const Zentavo& game = Zentavo::Instance();
    listConfigStreetUpgradeItem.clear();
    if (game.modeChallenge == enChallengeMode::CM_ChallengeMode_V12) return;
    for (const RoleGameUpgrade* upgrade : game.listRoleGameUpgrade) {
        if (upgrade->bOwn) continue;
        listConfigStreetUpgradeItem.push_back(
            std::make_shared<ConfigUpgradeItem>(ConfigUpgradeItem{upgrade->configStreetUpgradeItem}));
    }
    // Sorts by the table price, before any discount; rows of equal price keep their table order.
    std::ranges::stable_sort(listConfigStreetUpgradeItem, [](const auto& a, const auto& b) {
        return a->configStreetUpgradeItem->int_price < b->configStreetUpgradeItem->int_price;
    });
}

void UpgradeOffers::HelpUpgrade() {
    const Zentavo& game = Zentavo::Instance();
    UpgradeCount = 0;
    for (const auto& offer : listConfigStreetUpgradeItem) {
        // The limit counts affordable offers, not rows visited: locked ones add 0, so the loop can
        // run far past that many rows.
        if (UpgradeCount >= game.config->configstreet.nStreetUpgradeMaxCount) break;
        const ConfigStreetUpgradeItem& row = *offer->configStreetUpgradeItem;
        if (row.hide || offer->own) continue;
        offer->canbuy = offer->acitve && game.MyMoney() >= game.upgradePrice(row);
        // Once set, this stays set until a rebuild, even if a condition stops holding.
        offer->acitve = offer->acitve || isUnlocked(row, game);
        UpgradeCount += offer->canbuy;
    }
}

void UpgradeOffers::OnUpgradeDelegate(const RoleGameUpgrade& bought) {
    // Matches by the row's address, not by its contents. The erase below shifts the vector, so a
    // loop over the list must not trigger this call.
    const auto offer = std::ranges::find(listConfigStreetUpgradeItem, bought.configStreetUpgradeItem,
                                         &ConfigUpgradeItem::configStreetUpgradeItem);
    if (offer == listConfigStreetUpgradeItem.end()) return;
    (*offer)->own = true;
    listConfigStreetUpgradeItem.erase(offer);
}
