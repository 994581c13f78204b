// One faint coin that drifts about in its parent, beside the income of a business that is owned.
#pragma once

#include "engine/Component.h"

class PerfabMoneyAnimator : public Component {
public:
    using Component::Component;

    void Play();

private:
    enum Status { FadingIn, Moving };

    void onStart() override { Play(); }
    void onUpdate(float seconds) override;
    // Each is false on the frame that ends its phase.
    bool fadeIn();
    bool move();

    Node* image = find("coin");
    Vec2 posStart, posDest;
    float time = 0;  // in the current phase
    float timeMax = 0;
    float timeDelay = 0;
    float colorA = 0;  // peak opacity
    float fScale = 1, fScaleTo = 1;
    Status status = FadingIn;
};
