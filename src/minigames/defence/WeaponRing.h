// The weapons that circle the machine or an enemy. Those that are down come back one at a time.
#pragma once

#include "minigames/defence/PerfabWeapon.h"

class WeaponRing : public Component {
public:
    using Component::Component;

    float time_ball_recovery = 0;
    std::function<void(PerfabWeapon& weapon, BaseVendingMachine& partner)> onStrike;
    std::function<void(PerfabWeapon& weapon)> onVanished;

    PerfabWeapon& AddWeaponBall(const Template& prefab);
    // Spreads the weapons evenly.
    void ReloadWeapon();
    void clear();
    // Weapons that are down count too.
    int GetWeaponCount() const { return static_cast<int>(listPerfabWeapon.size()); }
    void turn(float degrees, bool clockwise);

private:
    void onUpdate(float seconds) override;
    PerfabWeapon* firstDown() const;
    void CheckWeapon();
    void LifeWeapon();

    std::vector<PerfabWeapon*> listPerfabWeapon;  // each hangs in a holder of its own at the ring's centre
    float timeBreak = 0;
};
