// The home scene's manager: the five tabs, the way in which other screens leave them and come back, and the
// housekeeping of every frame. The upgrade offers and the plant's beans are its fields, by way of its bases.
#pragma once

#include <array>

#include "engine/Button.h"
#include "engine/Component.h"
#include "state/PlantGrowth.h"
#include "state/UpgradeOffers.h"

class HomeScreenPort;

class HomeCanvasMgr : public Component, public PlantGrowth, public UpgradeOffers {
public:
    using Component::Component;
    static inline Handle<HomeCanvasMgr> Instance;

    void OnClickHomeHouse();
    void OnClickHomeUpgrade();
    void OnClickHomeLocal();
    void OnClickHomeAchieve();
    void OnClickHomeOther();
    void openAgency() { openTab(Businesses); }
    void openUpgrade() { openTab(Upgrades); }
    void openHome();
    void openHonor() { openTab(Achievements); }
    void openHomePC() { openTab(Computer); }

    // Hides the tabs while another screen fills the window.
    void LeaveHome() { showTabs(false); }
    // To the home tab, closing the mini-game; or to the tab that was left, with the home music only if asked for.
    void BackHome(bool bOpenHome, bool bgm);
    bool tabsAreShown() const { return _tabBar->isActive(); }

    // Moves a tab's dialog above the tab bar, so that it dims and blocks the bar too.
    void raiseAboveTabs(Node& dialog) { dialog.moveTo(*PanelOther); }
    void OpenPlantPanel();
    void OpenEvelution();
    void TransferStatus();
    // Checks the upgrades now, and starts the wait for the next check.
    void CoroutineFuncUpgrade();
    void OnEventCloseGame() { contentExit->setActive(true); }
    void OnClickExitGame(int code);
    void ShowRoleDataPanel() {}
    void onClickCloseRoleDataPanel() {}
    void OpenPetPanel() {}

    // After an ascension, a challenge switch, a new game or an import: brings the income, the plant and the home screen
    // up to date with the state.
    void refreshAfterStateChange();
    // Shows the chosen skin at once if the home tab is in sight; otherwise the tab picks it up when it next is.
    void showSkin(int skin);

private:
    enum Tab { Businesses, Upgrades, Home, Achievements, Computer };

    void onCreate() override;
    void onStart() override;
    void onUpdate(float seconds) override;
    void openTab(Tab tab);
    void showTabs(bool shown);
    HomeScreenPort* homeScreen() const;

    std::vector<Node*> _panels = findAll("tabPanel");
    Node* _tabBar = find("tabBar");
    std::vector<Button*> btnArrayHome = findAll<Button>("tabButton");
    std::array<Node*, 2> imageArrayHomeCount{find("tabButton1/badge"), find("tabButton3/badge")};
    Node* PanelOther = find("PanelOther");
    Node* contentExit = nullptr;
    const Template& homePlantPanel = Layouts::named("HomePlantPanel");
    const Template& _ascensionScreen = Layouts::named("PanelEvolution");

    Tab _current = Home;
    float timeWaitSeconds = 0;
    float timeWaitUpgrade = 0;
};
