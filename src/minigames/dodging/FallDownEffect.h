// The one effect of a dodging run, with its roulette, its timer and the badge that shows them.
#pragma once

#include "engine/Component.h"
#include "engine/Text.h"
#include "minigames/dodging/FallDownFly.h"

class FallDownEffect : public Component {
public:
    enum GameFallDownBuff { FDB_Smaller, FDB_NoBody, FDB_Snow, FDB_Max };

    using Component::Component;

    // Set by the screen.
    FallDownRole* role = nullptr;
    std::function<void(bool slow)> onSlowDown;

    GameFallDownBuff gameFallDownBuff = FDB_Max;

    // Back to no effect, for a new run.
    void clear();
    // Shows a random effect and returns which, without choosing it.
    int spinRoulette();
    void pick();
    void advance(float seconds);
    // Whether a ready shield took the blow.
    bool absorbContact();

private:
    enum Phase { CoolingDown = -1, Ready, Active };

    void showPicture(int effect);
    void activate();
    void coolDown();
    void setSlow(bool slow);
    void showTimer();

    std::vector<Node*> _pictures = findAll("effect");
    Image* _fill = find<Image>("timerFill");
    Text* _timer = find<Text>("timer");
    Color _activeColor = node.attributes().color("active-color");
    Color _coolingColor = node.attributes().color("cooling-color");

    Phase nBuffing = CoolingDown;
    float fBuffTime = 0;
    float fBuffTimeMax = 0;
    float fBuffTimeMaxCD = 0;
};
