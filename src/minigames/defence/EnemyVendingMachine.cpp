/*
 * Drives an enemy from its table row: it walks at the machine, hurts it by touch or with its own
 * ring, and is thrown back by hits. Body callbacks keep isStay and start touches, while onUpdate
 * turns the ring and runs the two timers. Hits come in through struck, and damage and death go out
 * through onReport to the screen.
 */
#include "minigames/defence/EnemyVendingMachine.h"

#include "shell/AudioManager.h"
#include "util/RandomWeightHelper.h"
#include "util/VKUtils.h"

REGISTER_COMPONENT(EnemyVendingMachine);

namespace {

constexpr float kTouchCooldown = 1;
constexpr float kLongestStartDelay = 1;
constexpr int kBallWeapon = 1;

bool isMachine(const Node& other) {
    return other.component<RoleVendingMachine>() != nullptr;
}

}  // namespace

void EnemyVendingMachine::onStart() {
    hp = row().hp;
    VKUtils::LoadImage(icon, row().icon, true);
    if (row().scale > 0) node.setScale(row().scale);
    if (row().weapon != 0) arm();
    // A random wait of up to a second keeps a wave from setting off in step.
    time_rigidity = Random::Range(0.f, kLongestStartDelay);

    _body->onEnter = [this](Node& other) {
        if (!isMachine(other)) return;
        isStay = true;
        touchMachine();
    };
    _body->onStay = [this](Node& other) {
        // onEnter ignores the cooldown, so leaving and touching again can hurt at once; only
        // lasting contact waits for it.
        if (time <= 0 && isMachine(other)) touchMachine();
    };
    _body->onExit = [this](Node& other) {
        if (isMachine(other)) isStay = false;
    };
}

void EnemyVendingMachine::arm() {
    for (int i = 0; i < row().ball_count; ++i) {
        PerfabWeapon& weapon =
            gameObjectWeapon->AddWeaponBall(row().weapon == kBallWeapon ? perfabWeaponBall : perfabWeaponBBT);
        weapon.emKind = Base_Weapon_Enemy;
        weapon.rotate_reverse = row().rotate_reverse;
    }
    gameObjectWeapon->ReloadWeapon();
    gameObjectWeapon->node.rotation = Random::Range(0, 360);
    gameObjectWeapon->time_ball_recovery = row().time_ball_recovery;
    gameObjectWeapon->onStrike = [this](PerfabWeapon& weapon, BaseVendingMachine& partner) { strike(weapon, partner); };
}

void EnemyVendingMachine::onUpdate(float seconds) {
    gameObjectWeapon->turn(row().speed_ball_rotate * seconds, row().dir_rotate);
    if (time_rigidity > 0) time_rigidity -= seconds;
    const bool walks = !isStay && time_rigidity <= 0;
    if (walks) node.position += towardMachine() * row().speed * seconds;
    animator->setBool("walk", walks);
    if (time > 0) time -= seconds;
}

void EnemyVendingMachine::touchMachine() {
    // Nothing is spent while the machine is immune: time stays as it is, so onStay tries again on
    // a later contact.
    if (roleVendingMachine->isRigidity) return;
    roleVendingMachine->Hurt(row().power);
    time = kTouchCooldown;
    recoil(row().way_touch, row().way_touch_time);
}

void EnemyVendingMachine::strike(PerfabWeapon& weapon, const BaseVendingMachine& partner) {
    if (partner.emKind == Base_Weapon_Role) weapon.PlayDisappear();
    if (partner.emKind == Base_Role && !roleVendingMachine->isRigidity) roleVendingMachine->Hurt(row().power);
}

void EnemyVendingMachine::struck(int32_t damage) {
    Hurt(damage);
    recoil(row().way_hit, row().way_hit_time);
}

void EnemyVendingMachine::Hurt(int32_t damage) {
    // A beaten enemy takes no more damage, so its kill is reported once.
    if (hp <= 0) return;
    hp -= damage;
    animator->setTrigger("hit");
    onReport(kDamaged, damage);
    if (hp > 0) return playEffect("henemy");
    // Reported before the node is destroyed, because the listener is handed this enemy.
    onReport(kKilled, 0);
    node.destroy();
}

void EnemyVendingMachine::recoil(float way, float seconds) {
    // A zero way gives no push, and zero seconds leave a running time_rigidity alone.
    if (way > 0) node.position -= towardMachine() * way;
    if (seconds > 0) time_rigidity = seconds;
}

const ConfigVendingMachineBox* EnemyVendingMachine::Award() const {
    if (row().lisBox.empty()) return nullptr;
    RandomWeightHelper<const ConfigVendingMachineBox*> pool;
    for (const ConfigVendingMachineBox& box : row().lisBox) pool.AddWeightItem(&box, box.order);
    return pool.GetRandomWeightValue();
}
