// The news ticker: it draws its lines from those about the businesses that the player owns.
#pragma once

#include "config/ConfigHomeEvent.h"
#include "screens/home/TextSpeed.h"
#include "util/RandomWeightHelper.h"

class HomeNews : public Component {
public:
    using Component::Component;

    void OnEventClickSpeedText();

private:
    void onCreate() override;
    void onUpdate(float) override;
    void ResetEventHome();
    void loadTextEvent();
    void TextSpeedMoveEnd() { bTextSpeedOver = true; }

    TextSpeed* textSpeed = findComponent<TextSpeed>("textSpeed");
    RandomWeightHelper<const ConfigEventGroup*> randomEventGroupHelper;
    int64_t totalOwnHouseKindCount = -1;  // when the pool was built
    bool bTextSpeedOver = true;
};
