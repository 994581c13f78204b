// Buying upgrades, and what they and the stock mean for the street stall.
#include "state/Percent.h"
#include "state/RecordLists.h"
#include "state/TableNumbers.h"
#include "state/Zentavo.h"
#include "util/Saturating.h"

// buyUpgrade checks and charges this same discounted amount, so a price shown to the player has to
// come from here too.
HugeInt Zentavo::upgradePrice(const ConfigStreetUpgradeItem& row) const {
    return discounted(row.int_price, EvolutionUpgradeCheap);
}

// The price is worked out once, so the amount checked is the amount charged. An upgrade already
// owned, or a balance below the price, returns false with nothing changed; a balance equal to the
// price is enough.
bool Zentavo::buyUpgrade(const ConfigStreetUpgradeItem& row) {
    const HugeInt price = upgradePrice(row);
    if (checkUpgradeStreet(row.name) || _bigMoney < price) return false;
    addMoney(-price);
    addUpgradeStreet(row.name);
    updateMoney();
    return true;
}

// Marks the upgrade owned without charging for it; an unknown key is ignored. bOwn is set before
// the events, so listeners already see the upgrade as owned.
void Zentavo::addUpgradeStreet(const std::string& key) {
    RoleGameUpgrade* upgrade = FindRoleGameUpgrade(key);
    if (!upgrade) return;
    upgrade->bOwn = true;
    upgrade->PostEvent();
    if (upgrade->roleGameUpgradeGroup) upgrade->roleGameUpgradeGroup->PostEvent();
    listUpgradeItemChangeDelegate.emit(*upgrade);
}

RoleGameUpgrade* Zentavo::FindRoleGameUpgrade(const std::string& name) const {
    return findIn(mapRoleGameUpgrade, name);
}

bool Zentavo::checkUpgradeStreet(const std::string& key) const {
    const RoleGameUpgrade* upgrade = FindRoleGameUpgrade(key);
    return upgrade && upgrade->bOwn;
}

Subscription Zentavo::addUpgradeDelegate(Signal<RoleGameUpgrade&>::Listener callback) {
    return listUpgradeItemChangeDelegate.subscribe(std::move(callback));
}

int32_t Zentavo::calculateStreetItemData() {
    using enum emStreetUpgradeItem;
    // The totals are rebuilt from zero, so running this again does not count an upgrade twice.
    _speedStreetCustomerMove = _speedStreetCustomerNew = _timeStreetCustomerWait = 0;
    _percentStreetItemPrice = 0;
    _autobuy = false;
    for (const RoleGameUpgrade* upgrade : listRoleGameUpgrade) {
        if (!upgrade->bOwn) continue;
        const ConfigStreetUpgradeItem& row = *upgrade->configStreetUpgradeItem;
        switch (row._class) {
            case percent:
                // The sum is made in 64 bits and clamped after each row, so it stops at the int32
                // limit instead of wrapping.
                _percentStreetItemPrice = saturatingInt32(_percentStreetItemPrice + tableNumber<int64_t>(row.value));
                break;
            case time:
                _timeStreetCustomerWait += tableNumber<float>(row.value);
                // A time row feeds two totals; this one is shared with the simgame_street_newspeed
                // rows, whose value is added undivided.
                _speedStreetCustomerNew += static_cast<float>(row.llValue1) / kHundredthsOfPercent;
                break;
            case autobuy: _autobuy = true; break;
            case simgame_street_movespeed: _speedStreetCustomerMove += tableNumber<float>(row.value); break;
            case simgame_street_newspeed: _speedStreetCustomerNew += tableNumber<float>(row.value); break;
            // Object rows add nothing here; ownMapStreetImteData reads them.
            default: break;
        }
    }
    return 0;
}

// Adds the bonus and rounds halves up. If the whole is 10000, a bonus of 2500 turns a price of 3
// into (3 * 12500 + 5000) / 10000 = 4, where plain division would give 3.
HugeInt Zentavo::priceStreetItem(const HugeInt& price) const {
    // Widened before adding, because the bonus may already sit at the int32 limit.
    const HugeInt factor = HugeInt(kHundredthsOfPercent) + _percentStreetItemPrice;
    return (price * factor + kHundredthsOfPercent / 2) / kHundredthsOfPercent;
}

void Zentavo::ownMapStreetImteData(std::vector<const ConfigItemDataStreet*>& listDataStreet,
                                   const std::string& keyHouse) const {
    std::vector<const ConfigStreetUpgradeItem*> unlocks;
    ownListStreetItemData(emStreetUpgradeItem::Object, unlocks);
    for (const ConfigStreetUpgradeItem* row : unlocks) {
        // Not null, since ownListStreetItemData leaves out rows whose value finds no goods.
        const ConfigItemDataStreet* goods = config->findItemDataStreet(row->value);
        if (goods->key_house == keyHouse) listDataStreet.push_back(goods);
    }
}

void Zentavo::ownListStreetItemData(emStreetUpgradeItem em,
                                    std::vector<const ConfigStreetUpgradeItem*>& listDataStreet) const {
    for (const RoleGameUpgrade* upgrade : listRoleGameUpgrade) {
        const ConfigStreetUpgradeItem* row = upgrade->configStreetUpgradeItem;
        if (upgrade->bOwn && row->_class == em && config->findItemDataStreet(row->value)) listDataStreet.push_back(row);
    }
}

// Adding a count of 0 doubles as the lookup. Without create, the contains test keeps a mere
// question from making an entry.
RoleItemStreet* Zentavo::findItemStreet(const std::string& name, bool create) {
    return create || _mapRoleItemStreet.contains(name) ? addItemStreet(name, 0) : nullptr;
}

// A new entry starts at 0 and then takes count like an old one. The sum is clamped: 2147483647
// plus 1 stays 2147483647.
RoleItemStreet* Zentavo::addItemStreet(const std::string& name, int32_t count) {
    const auto [entry, isNew] = _mapRoleItemStreet.try_emplace(name);
    RoleItemStreet& stock = entry->second;
    if (isNew) stock = {name, 0, config->findItemDataStreet(name)};
    stock.amount = saturatingInt32(int64_t{stock.amount} + count);
    return &stock;
}

HugeInt Zentavo::amountItemStreet(const std::string& name) const {
    return findIn(_mapRoleItemStreet, name).amount;
}
