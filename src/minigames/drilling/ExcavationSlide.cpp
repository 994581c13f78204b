/*
 * Moves the node a share of its remaining way on each update until the time is up. A set
 * _onArrival is the sign that a slide is running, so a slide without a callback would not move.
 */
#include "minigames/drilling/ExcavationSlide.h"

#include <utility>

REGISTER_COMPONENT(ExcavationSlide);

void ExcavationSlide::MoveTo(Vec2 target, float seconds, std::function<void()> onArrival) {
    _target = target;
    _duration = seconds;
    _timer = 0;
    _onArrival = std::move(onArrival);
}

void ExcavationSlide::finish() {
    if (!_onArrival) return;
    node.setLocalPosition(_target);
    // The callback is emptied before it runs, so it can itself start the next slide with MoveTo.
    std::exchange(_onArrival, {})();
}

void ExcavationSlide::onUpdate(float seconds) {
    if (!_onArrival) return;
    if (_timer >= _duration) return finish();
    _timer += seconds;
    node.setLocalPosition(lerp(node.localPosition(), _target, std::min(_timer / _duration, 1.f)));
}
