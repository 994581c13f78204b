// Spends the simulated player's money and gold beans, through the same operations as the game's buttons.
#pragma once

#include <cstddef>
#include <optional>

#include "state/UpgradeOffers.h"
#include "state/Zentavo.h"

// What the player knows about the time ahead.
struct Outlook {
    double now = 0;          // seconds since the game began
    double secondsLeft = 0;  // of this visit
    double secondsAway = 0;  // until the visit after it
    double tapsPerSecond = 0;
};

class Shopper {
public:
    // Call it when the game has started a new cycle.
    void reloadUpgrade() { _offers.reloadUpgrade(); }
    void spendMoney(const Outlook& outlook);
    void spendBeans();
    bool canAffordAnything();
    // Units and upgrades bought so far.
    size_t purchases() const { return _purchases; }
    // Business levels bought with gold beans so far.
    size_t levels() const { return _levels; }

private:
    // Either an upgrade or one unit of a business, with the cheap units that have to go with it.
    struct Purchase {
        const ConfigStreetUpgradeItem* upgrade = nullptr;
        RoleHouseObject* house = nullptr;
        int64_t fillers = 0;
        double cost = 0;
        double gain = 0;  // income per second
    };

    bool hasFewUnits() const;
    void climbWithFewUnits(double now);
    size_t climbStep(const RoleHouseObject* goal) const;
    void buyPocketChange();
    bool buyNewBusiness();
    std::optional<Purchase> bestPurchase(const Outlook& outlook);
    Purchase unitOf(RoleHouseObject& house);
    double unitIncome(const RoleHouseObject& house) const;
    double upgradeGain(const ConfigStreetUpgradeItem& row, double tapsPerSecond) const;
    double secondsToGoal(double income);
    RoleHouseObject& cheapestBusiness();
    bool buy(const Purchase& purchase);
    bool buyUnits(RoleHouseObject& house, int64_t count);
    bool buyUpgrade(const ConfigStreetUpgradeItem& row);

    Zentavo& _game = Zentavo::Instance();
    UpgradeOffers _offers;
    size_t _kindsSeen = 0;  // the ladder has been climbed this far, in any cycle
    size_t _purchases = 0;
    size_t _levels = 0;
};
