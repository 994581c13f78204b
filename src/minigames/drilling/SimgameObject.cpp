/*
 * Turns the physics body's enter and exit events into onTouch and onLeave when the other node
 * carries a RoleHand. An obstacle registers with the head under its key and wears down in onUpdate
 * while touched; a pickup gives its content at once and is destroyed.
 */
#include "minigames/drilling/SimgameObject.h"

#include "shell/AudioManager.h"
#include "ui/Game.h"
#include "util/Random.h"

void SimgameObject::onCreate() {
    key = Key_SimgameObject++;
    _body->onEnter = [this](Node& other) {
        if (auto* head = other.component<RoleHand>()) onTouch(*head);
    };
    _body->onExit = [this](Node& other) {
        if (other.component<RoleHand>()) onLeave();
    };
}

// The two rolls are independent, so 3 becomes 12 when both hit. A buffChance of 500 means about
// 5%.
SimgameObject::Yield SimgameObject::withLuck(int64_t count, const RoleHand& head) {
    const int64_t buffChance = game().percentExcavationDouble;
    Yield yield{count};
    if (head.doubleWork > 0 && Random::Range(0.f, 1.f) < head.doubleWork) yield = {yield.count * 2, true};
    if (buffChance > 0 && Random::Range(0, 10000) < buffChance) yield = {yield.count * 2, true};
    return yield;
}

void SimgameObject::burst() const {
    spawn(_burst, node.parent())->setLocalPosition(node.localPosition());
}

void LandObstacle::turnAtRandom() {
    node.rotation = Random::Range(0.f, 360.f);
}

void LandObstacle::onTouch(RoleHand& head) {
    roleHand = &head;
    isContact = true;
    head.AddContact(*this);
    _shake->setBool("worn", true);
}

void LandObstacle::onLeave() {
    if (roleHand) roleHand->RemoveContact(key);
    roleHand = nullptr;
    isContact = false;
    _shake->setBool("worn", false);
}

void LandObstacle::onUpdate(float seconds) {
    if (!isContact || !roleHand) return;
    // Taken before onLeave clears the handle, because onWornAway still needs the head.
    const RoleHand& head = *roleHand;
    // With a speedWork of 0.5 a second wears off 1.5, so a timeMove of 1 lasts about 0.67 seconds.
    timeMove -= seconds * (1 + std::max(0.f, head.speedWork));
    if (timeMove >= 0) return;
    onLeave();
    burst();
    onWornAway(head);
}

void LandPickup::onTouch(RoleHand& head) {
    giveTo(head);
    playEffect("exp");
    burst();
    node.destroy();
}
