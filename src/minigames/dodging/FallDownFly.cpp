#include "minigames/dodging/FallDownFly.h"

#include "ui/Game.h"
#include "util/Random.h"
#include "util/VKUtils.h"

REGISTER_COMPONENT(FallDownRole);
REGISTER_COMPONENT(GameFallDownHouse);
REGISTER_COMPONENT(FallDownFly);

bool drawsEven() {
    return Random::Range(0, 100) % 2 == 0;
}

void FallDownRole::onCreate() {
    _body->onEnter = [this](Node& other) {
        if (!imageCircle->isActive() && onContact) onContact(other);
    };
}

void FallDownFly::onStart() {
    if (const RoleHouseObject* business = gameFallDownHouse->roleHouseObject) {
        VKUtils::LoadImage(_icon, business->configHouseObject->icon, true);
    }
    SlowFallDown(false);
    node.rotation = Random::Range(_rotationRange.x, _rotationRange.y);
    if (flipY && drawsEven()) node.scale.y = -1;
    if (flipX && drawsEven()) node.scale.x = -1;
    node.scale = node.scale * Random::Range(scaleRange.x, scaleRange.y);
    _body->onEnter = [this](Node& zone) { countZone(zone, 1); };
    _body->onExit = [this](Node& zone) { countZone(zone, -1); };
}

void FallDownFly::onUpdate(float seconds) {
    if (EndGame) return;
    if (rotationZ > 0) node.rotation += rotationZ * seconds * move_FallDown;
    const float reach = std::max(0.f, magnetism) * move_FallDown * seconds;
    node.position.x += std::clamp(fallDownRole->node.position.x - node.position.x, -reach, reach);
}

void FallDownFly::countZone(const Node& zone, int change) {
    if (zone.name == "GameObjectTop" && (BodyCountTmpTop += change) <= 0) callback(*this, LeftTop);
    if (zone.name == "GameObjectFly" && (BodyCountTmp += change) <= 0) {
        callback(*this, LeftPanel);
        node.destroy();
    }
}

void FallDownFly::SlowFallDown(bool slow) {
    if (EndGame) return;
    if (slow) _body->setVelocity({});
    _body->setGravityScale((LockgravityScale > 0 ? LockgravityScale : 1) * speedY * move_FallDown);
}

void FallDownFly::StopFallDown() {
    EndGame = true;
    _body->setVelocity({});
    _body->setGravityScale(0);
}
