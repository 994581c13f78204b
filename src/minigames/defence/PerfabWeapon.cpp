/*
 * Passes strikes on other figures to the owner and runs the short delay between a clash and
 * onVanished.
 */
#include "minigames/defence/PerfabWeapon.h"

REGISTER_COMPONENT(PerfabWeapon);

namespace {

constexpr float kVanishingSeconds = 0.1f;

}  // namespace

void PerfabWeapon::onCreate() {
    polygonCollider->onEnter = [this](Node& other) {
        if (auto* partner = other.component<BaseVendingMachine>()) onStrike(*partner);
    };
}

void PerfabWeapon::onUpdate(float seconds) {
    if (time_disappear <= 0) return;
    time_disappear -= seconds;
    if (time_disappear > 0) return;
    node.setActive(false);
    onVanished();
}

void PerfabWeapon::PlayDisappear() {
    time_disappear = kVanishingSeconds;
    imageMask->setActive(true);
    // Goes off at once, so a weapon on its way out strikes nothing more.
    polygonCollider->setEnabled(false);
}

void PerfabWeapon::bringBack() {
    // Stops a running countdown, which would otherwise hide the weapon again.
    time_disappear = 0;
    node.setActive(true);
    imageMask->setActive(false);
    polygonCollider->setEnabled(true);
}
