/*
 * Follows one finger from press to release, moving the base to where it went down and turning its
 * offset into a direction.
 */
#include "ui/Joystick.h"

REGISTER_COMPONENT(Joystick);

void Joystick::onCreate() {
    PointerHandlers& pointer = node.pointer();
    pointer.onPress = [this](const PointerEvent& event) { press(event); };
    pointer.onDrag = [this](const PointerEvent& event) { drag(event); };
    pointer.onRelease = [this](const PointerEvent& event) {
        if (event.finger == _finger) release();
    };
}

void Joystick::press(const PointerEvent& event) {
    // A second finger is ignored until the first is let go.
    if (_finger) return;
    _finger = event.finger;
    _base->setCanvasPosition(event.position);
    _base->setActive(true);
}

void Joystick::drag(const PointerEvent& event) {
    if (event.finger != _finger) return;
    const Vec2 offset = _base->fromCanvas(event.position);
    _direction = offset.length() > _deadZone ? offset.normalized() : Vec2{};
    // The knob stops short of the finger: a base 200 wide with a knob of 80 allows (200 - 40) / 2
    // = 80.
    _knob->position = offset.normalized() * std::min(offset.length(), (_base->size().x - _knob->size().x / 2) / 2);
    if (onSteer) onSteer(_direction);
}

// onSteer is not called here; the zero direction has to be read through direction().
void Joystick::release() {
    _finger.reset();
    _direction = _knob->position = {};
    _base->setActive(false);
}
