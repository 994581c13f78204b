/*
 * Runs the machine's movement, health and ring of cans. Strikes from the ring either damage an
 * enemy or clash with an enemy's weapon, and hits on the machine start a stun that the animation's
 * "OnHitEnd" event closes. Destruction and weapon events go to the screen through onReport.
 */
#include "minigames/defence/RoleVendingMachine.h"

#include "minigames/defence/EnemyVendingMachine.h"
#include "shell/AudioManager.h"
#include "ui/Game.h"

REGISTER_COMPONENT(RoleVendingMachine);

void RoleVendingMachine::onStart() {
    configVendingMachineCustomer = &tables().configGameVendingMachine.role;
    look = tables().configGameVendingMachine.look;
    _animator->onEvent("OnHitEnd", [this] { OnHitEnd(); });
    gameObjectWeapon->time_ball_recovery = configVendingMachineCustomer->time_ball_recovery;
    gameObjectWeapon->onStrike = [this](PerfabWeapon& weapon, BaseVendingMachine& partner) { strike(weapon, partner); };
    gameObjectWeapon->onVanished = [this](PerfabWeapon& weapon) { onReport(kWeaponVanished, &weapon); };
    // Comes last, as it reads the row through maxHealth and fills the ring.
    Reset();
}

void RoleVendingMachine::onUpdate(float seconds) {
    gameObjectWeapon->turn(ringSpeed() * seconds, dir_rotate);
    showHealth();
}

void RoleVendingMachine::showHealth() {
    const int32_t left = std::max(hp, 0);
    const float fill = static_cast<float>(left) / std::max(maxHealth(), 1);
    textHP->setText(fmt::format("{}/{}", left, maxHealth()));
    imageHP->fillAmount = fill;
    // Full health shows green, none red: at 30 of 120 the fill is 0.25, red 0.75 and green 0.25.
    imageHP->color.r = 1 - fill;
    imageHP->color.g = fill;
}

void RoleVendingMachine::SetRectTransformMap(const Node& map) {
    // On a map 2000 wide, a machine 200 wide may move its centre 900 to either side.
    rcMapClient = Rect::around(map.rect().center(), map.size() - node.size());
}

void RoleVendingMachine::Reset() {
    node.position = {};
    level = exp = 0;
    isRigidity = false;
    upgrades = {};
    // Upgrades must be cleared first, or the add_hp_max of the last game would count.
    hp = maxHealth();
    dir_rotate = configVendingMachineCustomer->dir_rotate;
    gameObjectWeapon->clear();
    addWeapons(tables().configGameVendingMachine.add_ball_count);
    showHealth();
}

void RoleVendingMachine::ReLife() {
    // Health is filled before the stun, whose end would otherwise report destruction again.
    hp = maxHealth();
    stun();
}

void RoleVendingMachine::addWeapons(int count) {
    for (int i = 0; i < count; ++i) gameObjectWeapon->AddWeaponBall(perfabWeaponBall);
    gameObjectWeapon->ReloadWeapon();
}

void RoleVendingMachine::move(Vec2 direction, float seconds) {
    const Vec2 from = node.position;
    const Vec2 to = from + direction * seconds * speed();
    for (const int axis : {0, 1}) {
        // Each axis is held on its own, so the machine slides along an edge.
        node.position[axis] = std::clamp(to[axis], rcMapClient.min[axis], rcMapClient.max[axis]);
    }
    PlayWalk(distance(from, node.position) > 1);
}

void RoleVendingMachine::stun() {
    _animator->setTrigger("hit");
    isRigidity = true;
}

// Does not test isRigidity; the callers do. Health may fall below zero, and OnHitEnd reports the
// end once the animation is over.
void RoleVendingMachine::Hurt(int32_t amount) {
    stun();
    hp -= amount;
    if (hp > 0) playEffect("hplayer");
}

void RoleVendingMachine::OnHitEnd() {
    isRigidity = false;
    if (hp <= 0) onReport(kDestroyed, nullptr);
}

void RoleVendingMachine::strike(PerfabWeapon& weapon, BaseVendingMachine& partner) {
    if (partner.emKind == Base_Enemy) {
        static_cast<EnemyVendingMachine&>(partner).struck(damage());
    } else if (partner.emKind == Base_Weapon_Enemy) {
        playEffect("Weaponim");
        if (static_cast<PerfabWeapon&>(partner).rotate_reverse) dir_rotate = !dir_rotate;
        onReport(kWeaponsClashed, &weapon);
        weapon.PlayDisappear();
    }
}
