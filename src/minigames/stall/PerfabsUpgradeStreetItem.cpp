/*
 * Sells a track of upgrades one at a time. The row on offer is worked out afresh from what the
 * game says is owned, so nothing here has to be advanced after a purchase. The panel is redrawn on
 * each update, and a tap tests the terms again before it takes the money, records the upgrade and
 * reports it through onBought.
 */
#include "minigames/stall/PerfabsUpgradeStreetItem.h"

#include "ui/Game.h"
#include "ui/MessageBox.h"

namespace {

bool isOwned(const ConfigStreetUpgradeItem* row) {
    return game().checkUpgradeStreet(row->name);
}

bool hasUnitsFor(const ConfigStreetUpgradeItem& row) {
    return row.int_house <= game().amountHouse(row.key_house);
}

const char* colorFor(bool met) {
    return met ? "1FBC34" : "b22f31";
}

}  // namespace

REGISTER_COMPONENT(PerfabsUpgradeStreetItem);

void PerfabsUpgradeStreetItem::onStart() {
    for (const std::string& name : key_upgrade) {
        if (const auto* row = tables().configstreetupgrade.find(name)) listConfigStreetUpgradeItem.push_back(row);
    }
    const size_t length = listConfigStreetUpgradeItem.size();
    if (length == 0) return node.destroy();
    // Five rows take the third bar, two take the second, and any other number takes the first.
    // Only names found in the table count.
    Node* bar = imageSlider.at(length == 5 ? 2 : length == 2 ? 1 : 0);
    bar->setActive(true);
    imageSliderCurrent = bar->find<Image>("fill");
    onTap(buttonUpgrade, [this] { OnClick(); });
    UpdateText();
}

const ConfigStreetUpgradeItem& PerfabsUpgradeStreetItem::configStreetUpgradeItem() const {
    // The list must not be empty, since back() is then undefined; onStart fills it before the
    // first call.
    const auto next = std::ranges::find_if_not(listConfigStreetUpgradeItem, isOwned);
    return next == listConfigStreetUpgradeItem.end() ? *listConfigStreetUpgradeItem.back() : **next;
}

void PerfabsUpgradeStreetItem::UpdateText() {
    const ConfigStreetUpgradeItem& row = configStreetUpgradeItem();
    // The row on offer is an owned one only when the whole track is owned.
    const bool full = isOwned(&row);
    const auto owned = static_cast<float>(std::ranges::count_if(listConfigStreetUpgradeItem, isOwned));
    // With two of five upgrades owned the bar stands at 0.4.
    imageSliderCurrent->fillAmount = full ? 1 : owned / static_cast<float>(key_upgrade.size());
    _icon->setSprite(row.png);
    textName->setText(row.name);
    textInfo->setText(row.info);
    imageFull->setActive(full);
    buttonUpgrade->setActive(!full);
    if (!full) showTerms(row);
}

void PerfabsUpgradeStreetItem::showTerms(const ConfigStreetUpgradeItem& row) {
    const bool conditionHouse = !row.key_house.empty() && hasUnitsFor(row);
    const bool affordable = game().MyMoney() >= row.int_price;
    buttonUpgrade->setInteractable(conditionHouse && affordable);
    // The heading turns green only when both terms are met, while each term below it has its own
    // colour.
    textButtonUpgrade->setText(
        fmt::format("<color=#{0}>解锁条件</color><br><color=#{1}>{2}{3}</color><br><color=#{4}>{5}金币</color>",
                    colorFor(conditionHouse && affordable), colorFor(conditionHouse), row.txt_house, row.key_house,
                    colorFor(affordable), row.txt_price));
}

void PerfabsUpgradeStreetItem::OnClick() {
    const ConfigStreetUpgradeItem& row = configStreetUpgradeItem();
    if (isOwned(&row)) return;
    if (!row.key_house.empty() && !hasUnitsFor(row)) {
        return MessageBox::ShowOK(fmt::format("条件不满足\n需要{}{}", row.txt_house, row.key_house));
    }
    if (game().MyMoney() < row.int_price) {
        return MessageBox::ShowOK(fmt::format("条件不满足\n需要{}金币", row.txt_price));
    }
    game().addMoney(-row.int_price);
    game().addUpgradeStreet(row.name);
    onBought(row);
}
