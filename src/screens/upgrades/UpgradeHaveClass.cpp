/*
 * Shows a group of upgrades as a header with a count and a bar, and as icons that are visible only
 * while their upgrade is owned. An icon reacts to its own upgrade's event at once, whereas the
 * group's event merely raises a flag that the next onUpdate turns into a new header. Showing the
 * section raises both flags, which brings header and icons up to date together.
 */
#include "screens/upgrades/UpgradeHaveClass.h"

#include <utility>

#include "ui/Game.h"

REGISTER_COMPONENT(UpgradeHaveChild);
REGISTER_COMPONENT(UpgradeHaveClass);

void UpgradeHaveChild::onStart() {
    onTap(&node, [this] { OnClick(); });
    imageIcon->setSprite(roleGameUpgrade->configStreetUpgradeItem->iconFrame);
    imageButton->setSprite(roleGameUpgrade->configStreetUpgradeItem->png);
}

void UpgradeHaveChild::SetEventListener() {
    _changes = roleGameUpgrade->AddEventChange([this](RoleGameUpgrade&) { OnEvent(); });
}

void UpgradeHaveClass::onStart() {
    _changes = roleGameUpgradeGroup->AddEventChange([this](RoleGameUpgradeGroup&) { OnEvent(); });
    const auto& upgrades = roleGameUpgradeGroup->listRoleGameUpgrade;
    // The group has no picture of its own and borrows that of its first upgrade; an empty group
    // goes without.
    if (!upgrades.empty()) showEmblem(upgrades.front()->configStreetUpgradeItem->png);
    ReloadName();
}

void UpgradeHaveClass::onUpdate(float) {
    // The flag is cleared as it is read, so several events within one frame cost a single header
    // update.
    if (std::exchange(isLoadName, false)) ReloadName();
    if (std::exchange(bReload, false)) Reload();
}

void UpgradeHaveClass::ReloadName() {
    const int owned = roleGameUpgradeGroup->CountHave();
    txtName->setText(fmt::format("{0}({1})", roleGameUpgradeGroup->name, owned));
    // Owning 3 of 12 fills a quarter of the bar. The test for zero also keeps an empty group from
    // dividing by zero.
    _progress->fillAmount =
        owned > 0 ? static_cast<float>(owned) / roleGameUpgradeGroup->listRoleGameUpgrade.size() : 0;
    _noneOwned->setActive(owned == 0);
}

void UpgradeHaveClass::Reload() {
    for (UpgradeHaveChild* icon : listUpgradeHaveChild) icon->Reload();
}

void UpgradeHaveClass::createCells() {
    for (RoleGameUpgrade* upgrade : roleGameUpgradeGroup->listRoleGameUpgrade) {
        // Every upgrade gets an icon, owned or not, so a later purchase only has to switch it on.
        auto* icon = listUpgradeHaveChild.emplace_back(spawn<UpgradeHaveChild>(_iconTemplate, content));
        icon->roleGameUpgrade = upgrade;
        icon->callback = callback;
        // Needs roleGameUpgrade, so it has to follow the assignment above.
        icon->SetEventListener();
        icon->Reload();
    }
}
