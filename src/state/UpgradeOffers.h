// The upgrades that are not owned yet, cheapest first, and which of them are unlocked and affordable.
// Zentavo::buyUpgrade buys one.
#pragma once

#include <memory>
#include <vector>

#include "util/Signal.h"

struct ConfigStreetUpgradeItem;
struct RoleGameUpgrade;

struct ConfigUpgradeItem {
    const ConfigStreetUpgradeItem* configStreetUpgradeItem = nullptr;
    bool acitve = false;  // unlocked
    bool own = false;
    bool canbuy = false;
};

class UpgradeOffers {
public:
    // Builds the list from the game as it is, and from then on drops every upgrade that is bought.
    UpgradeOffers();
    UpgradeOffers(const UpgradeOffers&) = delete;
    UpgradeOffers& operator=(const UpgradeOffers&) = delete;

    // Shared, because a card goes on showing its offer as bought after it has left the list.
    std::vector<std::shared_ptr<ConfigUpgradeItem>> listConfigStreetUpgradeItem;
    int UpgradeCount = 0;  // affordable offers found by the last check

    // Call it when GameListener::reloadUpgrade is.
    void reloadUpgrade();
    // Unlocks and prices the offers. One that is unlocked now is found affordable by the next check at the earliest.
    void HelpUpgrade();
    void OnUpgradeDelegate(const RoleGameUpgrade& bought);

private:
    Subscription _purchases;
};
