// The player's vending machine: its health, its upgrades and its ring of cans.
#pragma once

#include "config/ConfigGameVendingMachine.h"
#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "minigames/defence/WeaponRing.h"

class RoleVendingMachine : public BaseVendingMachine {
public:
    // What the level-ups of this game have added, and how often each was taken.
    struct Upgrades {
        float add_speed_move = 0, add_weapon_rotate_speed = 0;
        int32_t add_power = 0, add_hp_max = 0;
        int32_t add_speed_move_level = 0, add_weapon_rotate_speed_level = 0;
        int32_t add_power_level = 0, add_hp_max_level = 0, add_ball_count_level = 0;
    };

    explicit RoleVendingMachine(Node& owner) : BaseVendingMachine(owner, Base_Role) {}

    enum Report {
        kDestroyed = 1,  // the last hit's animation has ended with no health left
        kWeaponVanished = 2,
        kWeaponsClashed = 3
    };
    // The weapon is the machine's own, and null for kDestroyed.
    std::function<void(Report code, PerfabWeapon* weapon)> onReport;

    int32_t hp = 0, level = 0, exp = 0;
    float look = 0;           // boxes nearer than this fly to the machine
    bool isRigidity = false;  // in hit stun, and so immune
    bool dir_rotate = true;   // the ring turns clockwise
    Upgrades upgrades;

    int32_t maxHealth() const { return configVendingMachineCustomer->hp + upgrades.add_hp_max; }
    int32_t damage() const { return configVendingMachineCustomer->power + upgrades.add_power; }
    float speed() const { return configVendingMachineCustomer->speed + upgrades.add_speed_move; }
    float ringSpeed() const {
        return configVendingMachineCustomer->speed_ball_rotate + upgrades.add_weapon_rotate_speed;
    }
    int GetWeaponCount() const { return gameObjectWeapon->GetWeaponCount(); }
    Vec2 LocalPostion() const { return node.position; }

    void SetRectTransformMap(const Node& map);
    void Reset();
    void ReLife();
    void addWeapons(int count);
    void move(Vec2 direction, float seconds);
    void PlayWalk(bool walking) { _animator->setBool("walk", walking); }
    void Hurt(int32_t amount);

private:
    void onStart() override;
    void onUpdate(float seconds) override;
    void showHealth();
    void stun();
    void OnHitEnd();
    void strike(PerfabWeapon& weapon, BaseVendingMachine& partner);

    Animator* _animator = findComponent<Animator>();
    WeaponRing* gameObjectWeapon = findComponent<WeaponRing>("ring");
    const Template& perfabWeaponBall = Layouts::named("DefenceCan");
    Image* imageHP = find<Image>("imageHP");
    Text* textHP = find<Text>("textHP");
    const ConfigVendingMachineCustomer* configVendingMachineCustomer = nullptr;
    Rect rcMapClient;  // where the machine's centre may be
};
