// One weapon on a ring. It tells its owner what it strikes, and is out of play from a clash until it is brought back.
#pragma once

#include "engine/Physics.h"
#include "minigames/defence/BaseVendingMachine.h"

class PerfabWeapon : public BaseVendingMachine {
public:
    explicit PerfabWeapon(Node& owner) : BaseVendingMachine(owner, Base_Weapon_Role) {}

    bool rotate_reverse = false;  // striking it reverses the machine's ring
    std::function<void(BaseVendingMachine& partner)> onStrike;
    std::function<void()> onVanished;

    void PlayDisappear();
    bool isDown() const { return !node.isActive(); }
    void bringBack();

private:
    void onCreate() override;
    void onUpdate(float seconds) override;

    Node* imageMask = find("imageMask");
    Body* polygonCollider = findComponent<Body>();
    float time_disappear = 0;
};
