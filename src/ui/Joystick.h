// A stick that appears wherever a finger goes down on its node, and points where the finger goes from there.
#pragma once

#include <optional>

#include "engine/Component.h"

class Joystick : public Component {
public:
    using Component::Component;

    // Called in the frame in which the finger moves, before any update.
    std::function<void(Vec2 direction)> onSteer;

    bool isHeld() const { return _finger.has_value(); }
    // Of length 1, or zero while the finger is within the layout's `dead-zone` of where it went down.
    Vec2 direction() const { return _direction; }
    // Lets go of the finger.
    void release();

private:
    void onCreate() override;
    void onHide() override { release(); }
    void press(const PointerEvent& event);
    void drag(const PointerEvent& event);

    Node* _base = find("base");
    Node* _knob = find("knob");
    float _deadZone = node.attributes().number("dead-zone");
    std::optional<int> _finger;
    Vec2 _direction;
};
