// The double-income offer: its button on the home screen, the panel of clocks, and the buff that a watched clock
// starts.
#pragma once

#include "screens/home/PerfabsADClock.h"

class HomeADPanel : public Component {
public:
    using Component::Component;

    void onClickAD() { objADPanel->setActive(true); }
    void onADClickClose();
    void OnEventADClock(PerfabsADClock& clock);
    void addADBufferHome(int64_t multiplier);

private:
    void onStart() override;
    void onUpdate(float) override;
    void noteWatched(int64_t multiplier);
    void restartChainWhenDue();
    void showPanel();

    Node* objADPanel = find("objADPanel");
    std::vector<Image*> imageADPanelPercent{find<Image>("timeBar/fill"), find<Image>("timeRing")};
    Node* imageADMask = find("imageADMask");
    Text* textADTimer = find<Text>("textADTimer");
    Text* textADTitle = find<Text>("textADTitle");
    Text* textADFreeTip = find<Text>("textADFreeTip");
    std::vector<PerfabsADClock*> perfabsADClock = findComponents<PerfabsADClock>("clock");

    float ADMaxTime = 0;       // the seconds that fill the bar
    int64_t nADAwardLook = 0;  // the multiplier to start in the next frame
};
