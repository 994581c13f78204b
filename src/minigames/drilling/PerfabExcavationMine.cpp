/*
 * Looks up the item's row and its bag entry once in watch, then writes the entry's amount to the
 * label on every update, or 0 without an entry. An unknown item leaves the counter unchanged.
 */
#include "minigames/drilling/PerfabExcavationMine.h"

#include "ui/Game.h"
#include "util/VKUtils.h"

REGISTER_COMPONENT(PerfabExcavationMine);

void PerfabExcavationMine::watch(const std::string& item) {
    const ConfigUsedToolItem* row = tables().findToolItem(item);
    if (!row) return;
    roleItem = game().ActiveRoleItem(item);
    VKUtils::LoadImage(imageIcon, row->icon, true);
    if (roleItem) roleItem->LoadQualityImage(imageQuality, true);
    node.setActive(true);
}

void PerfabExcavationMine::onUpdate(float) {
    textCount->setText(std::to_string(roleItem ? roleItem->amount : 0));
}
