// A customer who walks at the machine and hurts it by touch. Some carry a ring of weapons of their own.
#pragma once

#include "minigames/defence/EnemyCustomer.h"
#include "minigames/defence/RoleVendingMachine.h"

class EnemyVendingMachine : public BaseVendingMachine {
public:
    enum Report { kKilled = 1, kDamaged = 2 };

    static inline int64_t idEnemy = 0;

    explicit EnemyVendingMachine(Node& owner) : BaseVendingMachine(owner, Base_Enemy) {}

    const int64_t key = idEnemy++;
    int32_t hp = 0;

    // The screen sets these right after creation. The record and the machine outlive every enemy.
    EnemyCustomer* enemyCustomer = nullptr;
    RoleVendingMachine* roleVendingMachine = nullptr;
    std::function<void(Report code, int32_t damage)> onReport;

    const ConfigVendingMachineCustomer& row() const { return enemyCustomer->configVendingMachineCustomer; }
    // A weapon of the machine has hit it.
    void struck(int32_t damage);
    // Draws its drop; null when it has none.
    const ConfigVendingMachineBox* Award() const;

private:
    void onStart() override;
    void onUpdate(float seconds) override;
    void arm();
    void Hurt(int32_t damage);
    void touchMachine();
    void strike(PerfabWeapon& weapon, const BaseVendingMachine& partner);
    void recoil(float way, float seconds);
    Vec2 towardMachine() const { return (roleVendingMachine->LocalPostion() - node.position).normalized(); }

    Image* icon = find<Image>("icon");
    Animator* animator = findComponent<Animator>();
    Body* _body = findComponent<Body>();
    WeaponRing* gameObjectWeapon = findComponent<WeaponRing>("ring");
    const Template& perfabWeaponBall = Layouts::named("DefenceBall");
    const Template& perfabWeaponBBT = Layouts::named("DefenceLollipop");
    float time = 0;           // until it can hurt by staying in touch
    float time_rigidity = 0;  // until it walks on
    bool isStay = false;      // it touches the machine
};
