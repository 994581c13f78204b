// The home tab: the scene that is tapped for money, above the list of businesses. Its tapping, bubble, ticker, menu and
// panels are components of their own.
#pragma once

#include "engine/ScrollArea.h"
#include "engine/Text.h"
#include "screens/home/HomeBubble.h"
#include "screens/home/HomeTapping.h"
#include "shell/ScreenPorts.h"

class HomeCanvasScene : public Component, public HomeScreenPort {
public:
    using Component::Component;
    static inline Handle<HomeCanvasScene> Instance;

    // Brings the screen up to date with a state that has been replaced or reset.
    void calculateADMaxTime() override;
    void InitBubbles() override;
    void SwitchLayerHome(int layer) override { _skins->SwitchLayerHome(layer); }

    // For testing; no button leads to the first two.
    void OnClickBook();
    void clickActivity() { _testPanel->setActive(true); }
    void clickCloseTestPanel() { _testPanel->setActive(false); }

private:
    void onCreate() override { Instance = this; }
    void onShow() override;
    void onStart() override;
    void onUpdate(float) override;
    void fitHouseList();
    void showGuestHint();

    HomeSkins* _skins = findComponent<HomeSkins>("skins");
    HomeTapping* _tapping = findComponent<HomeTapping>();
    HomeBubble* _bubble = findComponent<HomeBubble>("bubblePanel");
    Node* gameObjectGuest = find("gameObjectGuest");
    Node* panelHouseList = find("panelHouseList");
    ScrollArea* _houses = find<ScrollArea>("houses");
    Text* textHouseTotal = find<Text>("textHouseTotal");
    Node* _testPanel = find("testPanel");
    const Template& _rowTemplate = Layouts::named("GameObjectHomeCell");
};
