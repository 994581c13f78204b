/*
 * Sets up the objects in the ground and hands over what they hold. Rocks and deposits take their
 * time from their table row at the start. A worn-away deposit credits the map's tally and the
 * player's items, then shows its icon for half a second before it goes; a drill bit is credited to
 * the tally and the saved bit counts.
 */
#include "minigames/drilling/LandObjects.h"

#include "minigames/drilling/SimgameExcavation.h"
#include "shell/AudioManager.h"
#include "ui/Game.h"
#include "util/Saturating.h"
#include "util/VKUtils.h"

namespace {

constexpr float kSmallestDeposit = 0.75f;
constexpr float kSecondsShownDugOut = 0.5f;

}  // namespace

REGISTER_COMPONENT(LandStone);
REGISTER_COMPONENT(LandMine);
REGISTER_COMPONENT(LandSpeed);
REGISTER_COMPONENT(LandFood);
REGISTER_COMPONENT(LandBit);

void LandStone::OnStart() {
    turnAtRandom();
    timeMove = configExcavationStone->time;
}

void LandStone::onTouch(RoleHand& head) {
    LandObstacle::onTouch(head);
    playEffect("rex");
}

void LandMine::OnStart() {
    node.setScale(Random::Range(kSmallestDeposit, 1.f));
    turnAtRandom();
    VKUtils::LoadImage(icon, dataExcavationTool->configUsedToolItem->icon, false);
    // This cancels the node's random turn so that the icon stands upright, and so it must follow
    // turnAtRandom.
    icon->rotation = -node.rotation;
    timeMove = dataExcavationTool->configExcavationTools->time;
}

void LandMine::onUpdate(float seconds) {
    // An active icon marks a deposit that is dug out. From then on timeMove holds the seconds left
    // to show it, no longer the time from its row.
    if (!icon->isActive()) return LandObstacle::onUpdate(seconds);
    timeMove -= seconds;
    if (timeMove < 0) node.destroy();
}

void LandMine::onWornAway(const RoleHand& head) {
    const ConfigExcavationTools& row = *dataExcavationTool->configExcavationTools;
    // A row with a count of zero or less still yields one.
    const int64_t count = std::max<int64_t>(row.count, 1);
    const bool isFragment = dataExcavationTool->configUsedToolItem->useStoreItem == emStoreItem::Item_game_fragment;
    // Fragments bypass withLuck, so they yield the row's count as it is.
    const Yield yield = isFragment ? Yield{count} : withLuck(count, head);
    simgameExcavation->map->AddRoleItem(node.canvasPosition(), *dataExcavationTool, yield.count, yield.isDouble);
    game().addRoleItem(row.name, yield.count, false);

    iconMask->setActive(false);
    icon->setActive(true);
    // The node outlives the digging by half a second, and without this its body would stay in the
    // ground as long.
    _body->setEnabled(false);
    timeMove = kSecondsShownDugOut;
    playEffect("excavate");
}

void LandBit::OnStart() {
    VKUtils::LoadImage(imageIcon, tables().configSimgameExcavation.bitAttribute(configExcavationBit->bit).icon, true);
}

void LandBit::giveTo(RoleHand& head) {
    std::vector<int64_t>& owned = game().roleSimgameExcavation.CountBit;
    const size_t kind = configExcavationBit->bit;
    // A kind that the save has no place for gives nothing, not even a tip.
    if (kind >= owned.size()) return;
    const Yield yield = withLuck(1, head);
    simgameExcavation->map->AddRoleItem(node.canvasPosition(), *configExcavationBit, yield.count, yield.isDouble);
    // Only the saved count is capped: at 98 of 99, a yield of 2 shows as 2 but adds 1.
    owned[kind] = std::min(saturatingAdd(owned[kind], yield.count), tables().configSimgameExcavation.bitCountMax);
}
