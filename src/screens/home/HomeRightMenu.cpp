/*
 * Routes the menu's entries to their panels and folds the menu in and out. Each update copies the
 * plant's ripening time and its waiting beans from the home manager to the timer and the red
 * points, so neither needs a notice when the plant changes.
 */
#include "screens/home/HomeRightMenu.h"

#include "screens/MiniGameDoor.h"
#include "shell/AudioManager.h"
#include "shell/HomeCanvasMgr.h"
#include "shell/MainCanvasControl.h"
#include "shell/PackageCanvasControl.h"
#include "ui/Game.h"
#include "util/VKUtils.h"

REGISTER_COMPONENT(HomeRightMenu);

void HomeRightMenu::onCreate() {
    onTap(_show, [this] { OnClickShowRightMenu(true); });
    onTap(_hide, [this] { OnClickShowRightMenu(false); });
    onTap("menuAscension", [this] { onClickHomeRightMenu(Ascension); });
    onTap("menuPlant", [this] { onClickHomeRightMenu(Plant); });
    onTap("menuBag", [this] { onClickHomeRightMenu(Bag); });
    onTap("menuOptions", [this] { onClickHomeRightMenu(Options); });
}

void HomeRightMenu::onUpdate(float) {
    const PlantGrowth& plant = *HomeCanvasMgr::Instance;
    txtTimerPlant->setText(VKUtils::FormatTimeHours(plant.timeBeeCount, true, true));
    redPointPlant->setActive(plant.newBeeCount > 0);
    // The menu's own point repeats the plant's, the only entry here that reports news.
    redPointRightMenu->setActive(plant.newBeeCount > 0);
}

void HomeRightMenu::OnClickShowRightMenu(bool bShow) {
    // The sound belongs to the tap and not to expand(), because onHide() also folds the menu and
    // does so silently.
    expand(bShow);
    playEffect(bShow ? "RightExpand" : "RightCollapse");
}

void HomeRightMenu::expand(bool expanded) {
    _show->setActive(!expanded);
    _hide->setActive(expanded);
    animatorRightMenu->setBool("show", expanded);
}

void HomeRightMenu::onClickHomeRightMenu(int code) {
    // A code without an entry, such as 1, does nothing.
    switch (code) {
        case Ascension: objTransferPanel->setActive(true); return playEffect("Ascension");
        case Plant: return openPlant();
        case Bag: return PackageCanvasControl::Instance->openPackage();
        case Options: return MainCanvasControl::instance->OpenPanelOption();
    }
}

void HomeRightMenu::openPlant() {
    // The refusal returns before the sound and the panel.
    if (challengeBarsPastimes()) return MessageBox::ShowOK("挑战模式下，不能进入[我的植物]界面");
    playEffect("Plant");
    HomeCanvasMgr::Instance->OpenPlantPanel();
}
