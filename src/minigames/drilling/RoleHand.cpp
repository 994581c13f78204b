/*
 * Moves the drill head through a run and spends its energy. After init and Play, the head first
 * drops fast and without control, then digs under control once it is below kDropEnd. Each update
 * either advances it or, while it touches an object, holds it in place and drains energy. The run
 * ends in success below the land's lower edge, or in failure when Power reaches zero.
 */
#include "minigames/drilling/RoleHand.h"

#include "minigames/drilling/SimgameExcavation.h"

namespace {

constexpr Vec2 kStart{540, 200};
constexpr Vec2 force{0, -1};
constexpr float kDropSpeedFactor = 10;
constexpr float kDropEnd = -100;

}  // namespace

REGISTER_COMPONENT(RoleHand);

void RoleHand::onStart() {
    ShowEffect(false);
    for (Animator* each : animator) each->keepsStateWhileHidden = true;
}

void RoleHand::init() {
    bControl = isGaming = false;
    node.setLocalPosition(kStart);
    node.rotation = 0;
    speedAdd = timeAdd = 0;
}

void RoleHand::Avatar(int64_t bit) {
    for (int64_t i = 0; i < std::ssize(gameObjects); ++i) gameObjects[i]->setActive(i == bit);
    animatorLast = animator.at(bit);
}

void RoleHand::Play() {
    isGaming = true;
    if (animatorLast) animatorLast->setBool("play", true);
    ShowEffect(true);
    // Keys start again at 1 on a new map, and try_emplace would keep an old entry stored under the
    // same key.
    mapSimgameObject.clear();
}

void RoleHand::Stop() {
    if (animatorLast) animatorLast->setBool("play", false);
    ShowEffect(false);
    _flame->setActive(false);
}

void RoleHand::ShowEffect(bool show) {
    for (Node* effect : gameObjectEffects) effect->setActive(show);
}

void RoleHand::steer(Vec2 direction) {
    // Straight down, (0, -1), becomes (1, 0) with angle 0, so an unturned head digs along force;
    // no direction gives the same.
    node.rotation = direction == Vec2{} ? 0 : Vec2{-direction.y, direction.x}.angle();
}

void RoleHand::AddContact(SimgameObject& object) {
    mapSimgameObject.try_emplace(object.key, &object);
}

void RoleHand::AddSpeed(float percent, float seconds) {
    speedAdd = percent;
    timeAdd = seconds;
}

void RoleHand::onUpdate(float seconds) {
    if (!isGaming) return;
    // Any entry left here stops the head, so objects that are gone or no longer touched are
    // removed before the test for contacts.
    std::erase_if(mapSimgameObject, [](const auto& entry) { return !entry.second || !entry.second->isContact; });
    if (Power <= 0) return;
    _flame->setActive(timeAdd > 0);
    if (mapSimgameObject.empty()) return advance(seconds);
    // The bonus time runs out even while the head is held up.
    runDownBonus(seconds);
    drain(seconds);
}

// A step that would leave the land at a side or at the top is not taken, and costs nothing.
void RoleHand::advance(float seconds) {
    // A speed of 100 with a bonus of 50 percent gives 150 under control and 1500 during the drop.
    const float pace = speed * (timeAdd > 0 ? 1 + speedAdd / 100 : 1) * (bControl ? 1 : kDropSpeedFactor);
    const Vec2 step = Transform::of({}, node.rotation, {1, 1}).direction(force) * pace * seconds;
    const Vec2 next = localPostion() + step;
    // The top stops upward steps only, because the head starts above it and has to come down
    // through it.
    if (next.x < rcWinodw.min.x || next.x > rcWinodw.max.x || (step.y > 0 && next.y > rcWinodw.max.y)) return;

    node.setLocalPosition(next);
    simgameExcavation->map->Move(next);
    runDownBonus(seconds);
    // The bottom is tested before energy is drained, so a last step that reaches it wins even with
    // almost no energy left.
    if (step.y < 0 && next.y < rcWinodw.min.y) return end(true);
    if (bControl) drain(seconds);
    if (next.y < kDropEnd) bControl = true;
}

void RoleHand::runDownBonus(float seconds) {
    if (timeAdd > 0) timeAdd -= seconds;
}

void RoleHand::drain(float seconds) {
    // With PowerPlay 10, PowerMiles 20 and speedPower 3, each second costs 10; Power stops at
    // zero.
    Power = std::max(0.f, Power - (PowerPlay + PowerMiles) / speedPower * seconds);
    if (Power <= 0) end(false);
}

void RoleHand::end(bool success) {
    isGaming = false;
    Stop();
    simgameExcavation->OnGameEnd(success);
}
