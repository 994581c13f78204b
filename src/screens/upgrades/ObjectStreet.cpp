/*
 * Fills one upgrade card from a table row and keeps its animator told whether the upgrade is
 * owned, too dear or affordable. The card has two modes, told apart by configUpgradeItem: open
 * sets an offer with a price, while show clears it, which makes the card read as owned. A tap is
 * only passed on to the callback, so buying is left to whoever set it.
 */
#include "screens/upgrades/ObjectStreet.h"

#include "ui/Game.h"

REGISTER_COMPONENT(ObjectStreet);

void ObjectStreet::onCreate() {
    onTap(&node, [this] { click(); });
}

void ObjectStreet::open(std::shared_ptr<ConfigUpgradeItem> offer) {
    configUpgradeItem = std::move(offer);
    const ConfigStreetUpgradeItem& row = *configUpgradeItem->configStreetUpgradeItem;
    describe(row, amountText(game().upgradePrice(row)));
}

void ObjectStreet::show(const RoleGameUpgrade& upgrade) {
    configUpgradeItem = nullptr;
    describe(*upgrade.configStreetUpgradeItem, "");
}

void ObjectStreet::describe(const ConfigStreetUpgradeItem& row, const std::string& price) {
    txtName->setText(row.name);
    txtPrice->setText(price);
    txtInfo->setText(row.info);
    // The result of setSprite decides whether the image is shown at all.
    imageIcon->setActive(imageIcon->setSprite(row.png));
    imageFrame->setActive(imageFrame->setSprite(row.iconFrame));
    animator->setInteger("status", status());
}

ObjectStreet::Status ObjectStreet::status() const {
    if (!configUpgradeItem || configUpgradeItem->own) return Owned;
    // Money equal to the price is enough. Both are asked for anew on each call, so the card
    // follows them from frame to frame.
    return game().MyMoney() < game().upgradePrice(*configUpgradeItem->configStreetUpgradeItem) ? TooDear : Affordable;
}

void ObjectStreet::click() {
    if (callback) callback(*this);
}

void ObjectStreet::celebrate() {
    spawn("UpgradeSparks", _priceTag);
}
