/*
 * Draws a foldout of achievements and the icon cells inside it. Both kinds of cell put off
 * redrawing: a reload flag is raised, and the next onUpdate lowers it and redraws once. An icon's
 * flag goes up on its record's change event or when it is shown, the group's when it is shown or
 * when the nReloadCount of its record differs from the last one seen. The group passes its own
 * callback on to the icons it creates, so a tapped icon reports straight to the group's owner.
 */
#include "screens/achievements/HonorControlClassCell.h"

#include <algorithm>
#include <utility>

#include "shell/AudioManager.h"
#include "ui/Game.h"

REGISTER_COMPONENT(HonorControlChildCell);
REGISTER_COMPONENT(HonorControlClassCell);

void HonorControlChildCell::onStart() {
    onTap(&node, [this] { OnClick(); });
    // The handler only raises the flag, so several changes between two updates cost a single
    // flush.
    _changes = roleGameHonor->AddEventChange([this](RoleGameHonor&) { onEvent(); });
    flush();
}

void HonorControlChildCell::onUpdate(float) {
    if (std::exchange(reload, false)) flush();
}

void HonorControlChildCell::flush() {
    // The picture is set only for an owned achievement; until then imgDisabled shows and the medal
    // is hidden.
    if (roleGameHonor->bOwn) imageIcon->setSprite(roleGameHonor->configHonorItem->icon);
    _medal->setActive(roleGameHonor->bOwn);
    imgDisabled->setActive(!roleGameHonor->bOwn);
    imgNew->setActive(roleGameHonor->isNew);
}

void HonorControlClassCell::onStart() {
    const auto& honors = roleGameHonorGroup->listRoleGameHonor;
    if (!honors.empty()) showEmblem(honors.front()->configHonorItem->icon);
    Reload();
}

void HonorControlClassCell::onUpdate(float) {
    if (nReloadCount != roleGameHonorGroup->nReloadCount) {
        nReloadCount = roleGameHonorGroup->nReloadCount;
        reload = true;
    }
    Reload();
}

// Leaving the list acknowledges the achievements that it showed as new.
void HonorControlClassCell::onHide() {
    // This is the count from the last Reload. If it was zero, a record that has become new since
    // then keeps its mark.
    if (std::exchange(nReloadCountNew, 0) == 0) return;
    for (RoleGameHonor* honor : roleGameHonorGroup->listRoleGameHonor) honor->isNew = false;
}

void HonorControlClassCell::Reload() {
    if (!std::exchange(reload, false)) return;
    const auto& honors = roleGameHonorGroup->listRoleGameHonor;
    const auto count = std::ranges::count_if(honors, &RoleGameHonor::bOwn);
    nReloadCountNew = std::ranges::count_if(honors, &RoleGameHonor::isNew);
    txtName->setText(fmt::format("{0}({1}/{2}){3}", roleGameHonorGroup->name, count, honors.size(),
                                 nReloadCountNew > 0 ? "<color=#1D7600>新!</color>" : ""));
    // With 3 of 12 owned the title reads (3/12) and the bar fills to 0.25. The test on count also
    // keeps an empty group from dividing zero by zero.
    _progress->fillAmount = count > 0 ? static_cast<float>(count) / honors.size() : 0;
}

void HonorControlClassCell::createCells() {
    for (RoleGameHonor* honor : roleGameHonorGroup->listRoleGameHonor) add(*honor);
}

void HonorControlClassCell::add(RoleGameHonor& honor) {
    auto* icon = spawn<HonorControlChildCell>(prefabHonorControlClassCell, content);
    icon->roleGameHonor = &honor;
    icon->callback = callback;
}

void HonorControlClassCell::onToggled() {
    playEffect(expand ? "AchievementExpand" : "AchievementCollapse");
}
