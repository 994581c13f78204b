// Anyone who comes down an open row's road, from right to left.
#pragma once

#include "engine/Animator.h"
#include "minigames/stall/StreetRules.h"

// What a customer tells the row.
enum class StreetSitCode {
    SeatFreed = -1,
    AskSeat = 0,
    MoneyPaid = 1,
    RicherTapped = 3,
    GhostTapped = 4,
    CatTapped = 5,
    SaleSettled = 10
};

class CustomerBase : public Component {
public:
    // How far from the middle of a road people appear and vanish.
    static constexpr float kRoadEnd = 600;

    using Component::Component;

    std::function<bool(size_t seat, CustomerBase&, StreetSitCode, const HugeInt& money, const HugeInt& profit)>
        doDelegateStreetSit;
    emCustomerClass customerClass = emCustomerClass::Customer_Normal;
    Node* btnCustomer = find("btnCustomer");  // the figure

protected:
    void walkLeft(float units) {
        node.position.x -= units;
        if (node.localPosition().x < -kRoadEnd) node.destroy();
    }

    Animator* _animator = findComponent<Animator>();
    Animator* _animatorHand = findComponent<Animator>("hand");
};
