// Anyone who comes down an open row's road, from right to left.
#pragma once

#include "engine/Animator.h"
#include "minigames/stall/StreetRules.h"

class GameStreetStall;

class CustomerBase : public Component {
public:
    // How far from the middle of a road people appear and vanish.
    static constexpr float kRoadEnd = 600;

    using Component::Component;

    GameStreetStall* gameStreetStall = nullptr;
    emCustomerClass customerClass = emCustomerClass::Customer_Normal;

protected:
    void walkLeft(float units) {
        node.position.x -= units;
        if (node.localPosition().x < -kRoadEnd) node.destroy();
    }

    Animator* _animator = findComponent<Animator>();
    Animator* _animatorHand = findComponent<Animator>("hand");
};
