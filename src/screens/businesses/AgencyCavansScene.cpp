/*
 * Lists the game's houses as rows and runs the dialog that raises a house's level. Tapping a row
 * stores it in objectAgencyUpgrade, and OpenUpgrade() writes the dialog from that row's house. A
 * purchase goes through the game, after which the dialog is written again from the same house.
 */
#include "screens/businesses/AgencyCavansScene.h"

#include "shell/AudioManager.h"
#include "shell/HomeCanvasMgr.h"
#include "ui/Game.h"
#include "util/VKUtils.h"

namespace {

constexpr float kCloudTravel = 1000;

std::string highlighted(const std::string& text) {
    return "<color=#E2D48D>" + text + "</color>";
}

std::string bonusOfLevel(int64_t level) {
    // The factor grows as a power of the level and is rounded down to a whole percent: a
    // percentAdd of 1.5 at level 2 gives 1.5 * 1.5 = 2.25, shown as 225%. Level 0 would come out
    // as 100%, so it is set to 0% separately.
    const double factor = std::pow(static_cast<double>(tables().configHouse.percentAdd), static_cast<double>(level));
    return highlighted(fmt::format("{:.0f}%", level > 0 ? std::floor(factor * 100) : 0));
}

}  // namespace

REGISTER_COMPONENT(AgencyCavansScene);

void AgencyCavansScene::onStart() {
    for (RoleHouseObject* house : game().treeRoleHouseObject) {
        auto* row = spawn<ObjectAgency>(_rowTemplate, _list->content());
        row->bind(*house);
        row->callback = [this](ObjectAgency& tapped) { OnEventUpgradeLevel(tapped); };
    }
    _list->onScroll = [this](Vec2 position) { OnScrollViewChange(position); };
    onTap(_levelUp, [this] { OnClickUpgradeLevel(); });
    onTap("gameObjectUpgradeLevel/close", [this] { OnClickGameObject(*gameObjectUpgradeLevel); });
    onTap("leave", [this] { onClickBack(); });
    HomeCanvasMgr::Instance->raiseAboveTabs(*gameObjectUpgradeLevel);
    review();
}

void AgencyCavansScene::review() {
    _beans->setText(fmt::format("<sprite=0>{}", game().myBee()));
}

void AgencyCavansScene::close() {
    HomeCanvasMgr::Instance->BackHome(true, true);
}

void AgencyCavansScene::OnScrollViewChange(Vec2 position) {
    // Scrolling moves the cloud the opposite way to position.y: 1 puts it at 0, 0.5 at 500 and 0
    // at 1000.
    rectTransformCloud->position.y = (1 - position.y) * kCloudTravel;
}

void AgencyCavansScene::OnEventUpgradeLevel(ObjectAgency& row) {
    objectAgencyUpgrade = &row;
    OpenUpgrade();
}

void AgencyCavansScene::OpenUpgrade() {
    const RoleHouseObject& house = objectAgencyUpgrade->house();
    const int64_t level = house.houseDataGame.level;
    gameObjectUpgradeLevel->setActive(true);
    _title->setText(house.name + highlighted(fmt::format("Lv{}", level)));
    VKUtils::LoadImage(_picture, house.configHouseObject->png, false);
    _tip->setText(house.configHouseObject->tipUpgrade);
    // The game decides whether the level can be bought; the texts below depend on the level alone.
    _levelUp->setInteractable(game().canBuyHouseLevel(house));
    // Only below the highest level is there a next one, so the cost and the bonus of level + 1 are
    // asked for in this branch alone.
    if (level < tables().configHouse.maxLevel) {
        _costLine->setText("是否消耗" + highlighted(std::to_string(house.levelUpCost())) + "金豆升级建筑?");
        _bonusLine->setText("建筑加成从当前" + bonusOfLevel(level) + "提升至" + bonusOfLevel(level + 1));
    } else {
        _costLine->setText("建筑等级最大值");
        _bonusLine->setText("建筑加成" + bonusOfLevel(level));
    }
}

void AgencyCavansScene::OnClickUpgradeLevel() {
    // Null until a row has been tapped, and OpenUpgrade() dereferences it.
    if (!objectAgencyUpgrade) return;
    if (game().buyHouseLevel(objectAgencyUpgrade->house())) {
        playEffect("BeaUp");
        _cheer->play("cheer");
    }
    // Runs whether or not the purchase succeeded. After a success it shows the new level with its
    // next cost, or the texts for the highest level.
    OpenUpgrade();
}
