/*
 * Runs the achievements tab. onCreate wires the fixed controls, and onStart fills the lists from
 * the current game with cells whose callbacks lead back to the handlers here. Those handlers fill
 * a dialog and then show it. The slide of the collections pane is split in two: a tap only sets
 * its direction in `move`, and onUpdate carries it on frame by frame until slideTo stops it at an
 * end.
 */
#include "screens/achievements/GameHonorControl.h"

#include <algorithm>

#include "screens/achievements/HonorControlClassCell.h"
#include "screens/achievements/TableHonorMilestoneCell.h"
#include "shell/AudioManager.h"
#include "shell/HomeCanvasMgr.h"
#include "ui/Game.h"
#include "ui/PanelDescription.h"

REGISTER_COMPONENT(GameHonorControl);

namespace {
constexpr float kSlideSpeed = 5000;
constexpr float kCollectionsInView = 1100;
constexpr int64_t kLargestBadgeNumber = 9;
}  // namespace

void GameHonorControl::onCreate() {
    for (Toggle* toggle : {toggleHonor, toggleMilestone}) {
        toggle->onChange = [this](bool on) {
            // Only the toggle being switched on reacts, so moving from one list to the other is
            // handled once and not twice.
            if (on) OnToggleChanged();
        };
    }
    onTap("showCollections", [this] { OnClickShowCollection(1); });
    onTap("hideCollections", [this] { OnClickShowCollection(0); });
    onTap("honorHelp", [this] { OnClickAsk(0); });
    onTap("collectionHelp", [this] { OnClickAsk(1); });
    onTap(panelHonorShow, [this] { OnEventTriggeClose(); });
    onDismiss(gameobjectHonorTip, [this] { OnEventTriggeCloseTip(); });
    gameObjectHonorCell->OwnHonor = true;
    gameObjectHonorCell->onClose = [this] { hideHonorShow(); };
}

// A dialog is dismissed by its close button or by a tap beside it.
void GameHonorControl::onDismiss(Node* dialog, const std::function<void()>& action) {
    onTap(dialog, action);
    onTap(dialog->find("close"), action);
}

void GameHonorControl::onStart() {
    for (RoleGameHonorGroup* group : game().listRoleGameHonorGroupShow) {
        auto* section = spawn<HonorControlClassCell>("HonorControlClassCell", contentHonor);
        section->roleGameHonorGroup = group;
        section->callback = [this](RoleGameHonor& honor) { OnEventHonorCell(honor); };
    }
    for (RoleGameMilestone* milestone : game().treeMilestones) {
        auto* row = spawn<TableHonorMilestoneCell>("TableHonorMilestoneCell", contentMilestone);
        row->roleGameMilestone = milestone;
        row->onPrize = [this](const std::string& name) { OnClickMilestonesPrize(name); };
    }
    startCollections();
    for (Node* dialog : dialogs()) HomeCanvasMgr::Instance->raiseAboveTabs(*dialog);
    // Raised on its own because it is not among dialogs(), and so onHide does not close it either.
    HomeCanvasMgr::Instance->raiseAboveTabs(*contentDescription);
}

void GameHonorControl::onUpdate(float seconds) {
    showBadge();
    txtHonorPercentAdd->setText(fmt::format("成就总加成:{0}%", (game().HouseMoneyPercentHonor / 100).ToString()));
    // The step follows the frame time, so the speed does not depend on the frame rate: 5000 a
    // second is about 83 in a sixtieth, and the full 1100 takes 0.22 seconds.
    if (move != 0) slideTo(rectTransformMove->position.x + move * kSlideSpeed * seconds);
}

// The game may be another one by the time the tab is shown again.
void GameHonorControl::onHide() {
    for (Node* dialog : dialogs()) dialog->setActive(false);
}

// Used both to raise the dialogs above the tabs and to close them on hiding; a dialog added here
// gets both.
std::array<Node*, 4> GameHonorControl::dialogs() const {
    return {panelHonorShow, gameobjectHonorTip, contentCollectionUpgrade, &gameObjectCollectionCell->node};
}

// One waiting milestone shows the bare badge, 2 to 9 show their number, and 10 or more show "9+".
void GameHonorControl::showBadge() {
    const int64_t ready = game().countNewsMilestone;
    gameobjectMilestone->setActive(ready > 0);
    txtMilestoneCount->setActive(ready > 1);
    txtMilestoneCount->setText(ready > kLargestBadgeNumber ? "9+" : std::to_string(ready));
}

// Overshooting either end stops the slide and is clamped: 1150 clears `move` and leaves the pane
// at 1100. At 0 the collections are switched off altogether.
void GameHonorControl::slideTo(float x) {
    if (x < 0 || x > kCollectionsInView) move = 0;
    rectTransformMove->position.x = std::clamp(x, 0.f, kCollectionsInView);
    _collections->setActive(x > 0);
}

void GameHonorControl::TransferStatus() {
    // slideTo(0) does not clear this itself, as 0 is still within the range; a slide under way
    // would go on with the next update.
    move = 0;
    slideTo(0);
}

void GameHonorControl::OnToggleChanged() {
    scrollViewjHonor->setActive(toggleHonor->isOn());
    scrollViewMilestone->setActive(toggleMilestone->isOn());
    if (toggleMilestone->isOn()) scrollToNextMilestone();
    // The toggles can also change while the tab is hidden, and then no sound is played.
    if (node.isShown()) playEffect(toggleHonor->isOn() ? "inAchievement" : "Milestone");
}

// The list opens on the milestone that was claimed last, so that the next one is in sight.
void GameHonorControl::scrollToNextMilestone() {
    const auto& milestones = game().treeMilestones;
    // Finds the first milestone whose code has not passed kReached; the ones before it count as
    // claimed. If there is no such milestone, the last row is the one to show.
    const auto next = std::ranges::find_if(
        milestones, [](const RoleGameMilestone* milestone) { return milestone->code <= RoleGameMilestone::kReached; });
    // Starting from the top gives the offset below a fixed base, so repeated calls do not add up.
    scrollViewMilestone->scrollToTop();
    // With nothing claimed there is no row before `next`, and the index below would be -1.
    if (next == milestones.begin()) return;
    const auto rows = contentMilestone->children();
    // onStart adds one row for each milestone in the same order, so an index into the milestones
    // is also an index into the rows.
    const Node* claimedLast = rows[next - milestones.begin() - 1];
    // Moves the content by the distance between the two top edges: with 900 for the first row and
    // 600 for the claimed one, it shifts by 300.
    contentMilestone->position.y += rows.front()->canvasBounds().max.y - claimedLast->canvasBounds().max.y;
    scrollViewMilestone->keepCovered();
}

void GameHonorControl::OnClickShowCollection(int show) {
    // 0 slides the pane out and any other value slides it in. Reversing midway continues from
    // where the pane is.
    move = show != 0 ? 1 : -1;
    playEffect("Collection");
}

// An owned achievement is presented in full, while one not yet owned only shows its info text as a
// tip.
void GameHonorControl::OnEventHonorCell(const RoleGameHonor& honor) {
    if (honor.bOwn) {
        gameObjectHonorCell->announce(*honor.configHonorItem);
        panelHonorShow->setActive(true);
    } else {
        txtHonorTip->setText(honor.configHonorItem->info);
        gameobjectHonorTip->setActive(true);
    }
    playEffect("ViewItem");
}

void GameHonorControl::OnClickMilestonesPrize(const std::string& name) {
    // A name missing from the tool table opens no card, though the sound still plays.
    if (const ConfigUsedToolItem* item = tables().findToolItem(name)) gameObjectCollectionCell->open(*item);
    playEffect("ViewItem");
}

void GameHonorControl::OnClickAsk(int code) {
    PanelDescription::open(code == 0 ? "成就说明" : "藏品说明", contentDescription);
}

void GameHonorControl::OnClickObject(Node& object) {
    playEffect("clcollection");
    object.setActive(false);
}
