/*
 * Runs the home scene: it switches between the tabs, opens the screens that lie above them and
 * drives the periodic work of the game. _current names the one panel that showTabs shows or hides
 * together with the tab bar, and openTab is where it changes. Screens that cover the home return
 * through BackHome. onUpdate carries two countdowns for the slower jobs, and does the rest, such
 * as the badges, the daily advertising reset and the plant's growth, in each frame.
 */
#include "shell/HomeCanvasMgr.h"

#include "engine/Stage.h"
#include "shell/ADManager.h"
#include "shell/AudioManager.h"
#include "shell/CanvasGameStreet.h"
#include "shell/ScreenPorts.h"
#include "ui/Game.h"

namespace {

constexpr float kLoginStreakPeriod = 60;
// Ten times a second at most, which spares the search for upgrades and the challenge check from
// running in each frame.
constexpr float kUpgradePeriod = 0.1f;

void playHomeMusic() {
    playBGM(tables().configGameSound.clipBackgroupHome);
}

}  // namespace

REGISTER_COMPONENT(HomeCanvasMgr);

void HomeCanvasMgr::onCreate() {
    Instance = this;
    onTap(btnArrayHome[Businesses], [this] { OnClickHomeHouse(); });
    onTap(btnArrayHome[Upgrades], [this] { OnClickHomeUpgrade(); });
    onTap(btnArrayHome[Home], [this] { OnClickHomeLocal(); });
    onTap(btnArrayHome[Achievements], [this] { OnClickHomeAchieve(); });
    onTap(btnArrayHome[Computer], [this] { OnClickHomeOther(); });

    // The exit dialog lies in the overlay, above everything that this node holds.
    contentExit = node.parent()->find("contentExit");
    // Closing the dialog and choosing to stay are the same answer, 0; only leaving sends 1.
    onTap(contentExit->find("close"), [this] { OnClickExitGame(0); });
    onTap(contentExit->find("stay"), [this] { OnClickExitGame(0); });
    onTap(contentExit->find("leave"), [this] { OnClickExitGame(1); });
}

void HomeCanvasMgr::onStart() {
    // Repeated starts of the scene do no harm, since init returns early once it has run.
    ADManager::Instance().init();
    reloadUpgrade();
    openHome();
    calculatePlant();
    playHomeMusic();
}

void HomeCanvasMgr::onUpdate(float seconds) {
    // The back key is acted on only while the tabs are shown, not from a screen that covers them.
    if (Stage::instance().input().backPressed() && tabsAreShown()) OnEventCloseGame();
    // The countdown restarts from the full period and drops any overrun, so one long frame brings
    // one run and not several.
    if ((timeWaitSeconds -= seconds) < 0) {
        timeWaitSeconds = kLoginStreakPeriod;
        game().NewContinuesDays();
    }
    if ((timeWaitUpgrade -= seconds) < 0) {
        CoroutineFuncUpgrade();
        game().checkChallengeGoal();
    }
    imageArrayHomeCount[0]->setActive(UpgradeCount > 0);
    imageArrayHomeCount[1]->setActive(game().countNewsMilestone > 0);
    // The houses are refreshed only while one of these two panels is visible.
    if (_panels[Home]->isShown() || _panels[Businesses]->isShown()) game().refreshHouses();
    ADManager::Instance().resetOnNewDay();
    PlantGrowth::update();
}

void HomeCanvasMgr::CoroutineFuncUpgrade() {
    // The countdown is reset here and not in onUpdate, so a direct call also puts off the next
    // regular run.
    timeWaitUpgrade = kUpgradePeriod;
    HelpUpgrade();
}

void HomeCanvasMgr::OnClickHomeHouse() {
    playEffect("Shop");
    openAgency();
}

void HomeCanvasMgr::OnClickHomeUpgrade() {
    playEffect("Upgrade");
    openUpgrade();
}

void HomeCanvasMgr::OnClickHomeLocal() {
    playEffect("Office");
    openHome();
}

void HomeCanvasMgr::OnClickHomeAchieve() {
    playEffect("Achievement");
    openHonor();
}

void HomeCanvasMgr::OnClickHomeOther() {
    playEffect("Computer");
    openHomePC();
}

void HomeCanvasMgr::openHome() {
    // An open mini-game is closed first, or it would stay above the tabs.
    CanvasGameStreet::instance->CloseSimGame();
    openTab(Home);
}

void HomeCanvasMgr::openTab(Tab tab) {
    for (Button* button : btnArrayHome) {
        const bool isCurrent = button == btnArrayHome[tab];
        // The current tab's button is disabled, so a tap cannot open the same tab again.
        button->setInteractable(!isCurrent);
        button->find("current")->setActive(isCurrent);
        button->find("idle")->setActive(!isCurrent);
    }
    // The old panel has to be hidden before _current changes, or nothing would hide it later. When
    // the tab stays the same, its panel is switched off and on again.
    _panels[_current]->setActive(false);
    _current = tab;
    showTabs(true);
}

void HomeCanvasMgr::showTabs(bool shown) {
    _panels[_current]->setActive(shown);
    _tabBar->setActive(shown);
}

void HomeCanvasMgr::BackHome(bool bOpenHome, bool bgm) {
    // Without bOpenHome the player returns to whichever tab was open before, and no mini-game is
    // closed here.
    bOpenHome ? openHome() : showTabs(true);
    // Opening the home tab starts the music in either case; bgm matters only when bOpenHome is
    // false.
    if (bOpenHome || bgm) playHomeMusic();
}

void HomeCanvasMgr::OpenPlantPanel() {
    spawn(homePlantPanel, PanelOther);
}

void HomeCanvasMgr::OpenEvelution() {
    LeaveHome();
    spawn(_ascensionScreen, PanelOther);
}

void HomeCanvasMgr::TransferStatus() {
    componentOf<HonorScreenPort>(*_panels[Achievements])->TransferStatus();
}

void HomeCanvasMgr::OnClickExitGame(int code) {
    // Any code other than 0 asks the stage to quit.
    code == 0 ? contentExit->setActive(false) : Stage::instance().requestQuit();
}

HomeScreenPort* HomeCanvasMgr::homeScreen() const {
    return componentOf<HomeScreenPort>(*_panels[Home]);
}

void HomeCanvasMgr::refreshAfterStateChange() {
    game().calculateEvolution();
    game().updateMoney();
    calculatePlant();
    // Reached through the port whether or not the home panel is visible, so these values are
    // renewed behind another tab too.
    homeScreen()->calculateADMaxTime();
    homeScreen()->InitBubbles();
}

void HomeCanvasMgr::showSkin(int skin) {
    // Nothing is remembered when the home panel is hidden: the call then has no effect.
    if (_panels[Home]->isShown()) homeScreen()->SwitchLayerHome(skin);
}
