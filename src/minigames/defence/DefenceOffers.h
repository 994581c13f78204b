// The panel of a level-up: up to three of the machine's five upgrade tracks, drawn at random.
#pragma once

#include "minigames/defence/RoleVendingMachine.h"

// One upgrade on offer.
struct RandWeaponKind {
    Node* button;
    int code;  // a DefenceOffers::Track
};

class DefenceOffers : public Component {
public:
    enum Track { kSpeed = 10, kWeaponCount, kAttack, kHealth, kAttackSpeed };

    using Component::Component;

    std::vector<RandWeaponKind> listOpen;

    // Draws the offers and shows the panel; false, with nothing shown, when every track is at its maximum.
    bool OpenStore(const RoleVendingMachine& machine);
    Node* buttonOf(int code) const { return _buttons[code - kSpeed]; }
    static void UpgradeWeapon(int code, RoleVendingMachine& machine);

private:
    std::vector<Node*> _buttons = findAll("offer");
};
