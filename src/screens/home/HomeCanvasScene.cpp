/*
 * Builds the home tab and keeps it in step with the game state. Starting it creates a row for each
 * business, lifts the panels above the tab bar and parks the bubble; later updates refresh the
 * skin, the list height, the hint and the unit total. Some work is repeated on purpose, since the
 * skin and the window can change while the tab is shown.
 */
#include "screens/home/HomeCanvasScene.h"

#include "engine/Stage.h"
#include "screens/businesses/GameObjectHomeCell.h"
#include "shell/HomeCanvasMgr.h"
#include "shell/MainCanvasControl.h"
#include "ui/Game.h"

namespace {

constexpr float kLeastCanvasHeight = 1920;
constexpr float kListAboveMiddle = 50;

}  // namespace

REGISTER_COMPONENT(HomeCanvasScene);

void HomeCanvasScene::onShow() {
    SwitchLayerHome(game().skinMap);
    game().CheckClickContinueCounts();
    game().updateChallengeMission();
}

void HomeCanvasScene::onStart() {
    calculateADMaxTime();
    fitHouseList();
    for (RoleHouseObject* house : game().treeRoleHouseObject) {
        // The row must be bound before it starts, because GameObjectHomeCell::onStart() sets up
        // nothing for an unbound row.
        spawn<GameObjectHomeCell>(_rowTemplate, _houses->content())->bind(*house);
    }
    for (Node* panel : find("panels")->children()) HomeCanvasMgr::Instance->raiseAboveTabs(*panel);
    onTap(_testPanel->find("close"), [this] { clickCloseTestPanel(); });
    // park() reads the height of a node, so the layout has to be settled first.
    node.layOut();
    _bubble->park();
}

void HomeCanvasScene::onUpdate(float) {
    // A deed used in the bag changes the skin while this tab stays shown beneath it.
    SwitchLayerHome(game().skinMap);
    fitHouseList();
    showGuestHint();
    textHouseTotal->setText(fmt::format("店铺总数:{}", game().totalHouseCount));
}

// The list reaches a little past the middle of the window; the tab bar takes its lowest part.
void HomeCanvasScene::fitHouseList() {
    const float height = std::max(Stage::instance().canvas().size().y, kLeastCanvasHeight);
    // Measured from the node's lower edge up to 50 above the middle. With a canvas height of 2400
    // and a lower edge at 200, the list gets 1200 + 50 - 200 = 1050. A canvas lower than 1920 is
    // treated as 1920.
    panelHouseList->setHeight(height / 2 + kListAboveMiddle - node.canvasBounds().min.y);
}

void HomeCanvasScene::showGuestHint() {
    // Shown only in free mode and while the all-time earnings are still zero.
    gameObjectGuest->setActive(game().bigMoneyTotalHistroy().IsZero() &&
                               game().modeChallenge == enChallengeMode::CM_Free);
}

void HomeCanvasScene::calculateADMaxTime() {
    SwitchLayerHome(game().skinMap);
    showGuestHint();
    _tapping->findAutoClick();
    // A table value of 3 with two owned evolutions of this kind gives 5. HomeADPanel compares the
    // day's highest multiplier with this number before restarting the chain.
    game().countADOpen = tables().configAD.countADOpen + std::ssize(game().ownedEvolution(emEvolution::EP_ADCountMore));
}

void HomeCanvasScene::OnClickBook() {
    MainCanvasControl::instance->addUpMessage("这是一条测试消息");
}

void HomeCanvasScene::InitBubbles() {
    // The parked bubble begins a new round on a later update, once there is income.
    _bubble->park();
    _houses->scrollToTop();
}
