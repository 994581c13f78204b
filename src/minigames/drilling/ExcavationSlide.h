// Slides its node to a point in a given time.
#pragma once

#include "engine/Component.h"

class ExcavationSlide : public Component {
public:
    using Component::Component;

    void MoveTo(Vec2 target, float seconds, std::function<void()> onArrival);
    // Makes a slide that is under way arrive now.
    void finish();

private:
    void onUpdate(float seconds) override;

    Vec2 _target;
    float _duration = 0;
    float _timer = 0;
    std::function<void()> _onArrival;  // set while it slides
};
