#include "minigames/defence/WeaponRing.h"

#include "util/VKUtils.h"

REGISTER_COMPONENT(WeaponRing);

namespace {

constexpr float kRadius = 300;

}  // namespace

PerfabWeapon& WeaponRing::AddWeaponBall(const Template& prefab) {
    auto* weapon = spawn<PerfabWeapon>(prefab, node.add(std::make_unique<Node>()));
    weapon->node.position = {0, kRadius};
    weapon->onStrike = [this, weapon](BaseVendingMachine& partner) { onStrike(*weapon, partner); };
    weapon->onVanished = [this, weapon] {
        CheckWeapon();
        if (onVanished) onVanished(*weapon);
    };
    return *listPerfabWeapon.emplace_back(weapon);
}

void WeaponRing::ReloadWeapon() {
    const int count = GetWeaponCount();
    for (int i = 0; i < count; ++i) listPerfabWeapon[i]->node.parent()->rotation = i * 360.f / count;
}

void WeaponRing::clear() {
    VKUtils::RemoveAllChilds(&node);
    listPerfabWeapon.clear();
    timeBreak = 0;
}

void WeaponRing::turn(float degrees, bool clockwise) {
    node.rotation = std::fmod(node.rotation + (clockwise ? -degrees : degrees), 360.f);
}

void WeaponRing::onUpdate(float seconds) {
    if (timeBreak <= 0) return;
    timeBreak -= seconds;
    if (timeBreak <= 0) LifeWeapon();
}

PerfabWeapon* WeaponRing::firstDown() const {
    const auto down = std::ranges::find_if(listPerfabWeapon, &PerfabWeapon::isDown);
    return down == listPerfabWeapon.end() ? nullptr : *down;
}

void WeaponRing::CheckWeapon() {
    if (timeBreak <= 0 && firstDown()) timeBreak = time_ball_recovery;
}

void WeaponRing::LifeWeapon() {
    if (PerfabWeapon* weapon = firstDown()) weapon->bringBack();
    CheckWeapon();
}
