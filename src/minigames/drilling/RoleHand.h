// The drill head: it heads where it is turned, stands still while it touches a rock or a deposit, and uses up its
// energy. Its position is in the land's space, whose origin is the left end of the surface.
#pragma once

#include <map>

#include "engine/Animator.h"

class SimgameExcavation;
class SimgameObject;

class RoleHand : public Component {
public:
    using Component::Component;

    bool isGaming = false;
    bool bControl = false;  // false during the drop from the rig
    float speed = 0;
    float speedPower = 1;                 // divides the drain
    float speedWork = 0;                  // share added to the rate at which things wear away
    float doubleWork = 0;                 // chance of a doubled find
    float PowerPlay = 0, PowerMiles = 0;  // the base drain, and what the depth adds
    float Power = 0, PowerMax = 0;
    float speedAdd = 0, timeAdd = 0;  // a bonus in percent, and its seconds left

    SimgameExcavation* simgameExcavation = nullptr;

    void init();
    void SetWindowMove(const Rect& window) { rcWinodw = window; }
    void Avatar(int64_t bit);
    void Play();
    void Stop();
    void ShowEffect(bool show);
    // No direction means straight down.
    void steer(Vec2 direction);

    void AddContact(SimgameObject& object);
    void RemoveContact(int64_t key) { mapSimgameObject.erase(key); }
    void AddPower(int64_t energy) { Power = std::min(PowerMax, Power + energy); }
    void AddSpeed(float percent, float seconds);
    Vec2 localPostion() const { return node.localPosition(); }

private:
    void onStart() override;
    void onUpdate(float seconds) override;
    void advance(float seconds);
    void runDownBonus(float seconds);
    void drain(float seconds);
    void end(bool success);

    std::vector<Node*> gameObjects = findAll("look");
    std::vector<Node*> gameObjectEffects = findAll("effect");
    std::vector<Animator*> animator = findComponents<Animator>("look");
    Node* _flame = find("flame");
    Animator* animatorLast = nullptr;
    Rect rcWinodw;
    std::map<int64_t, Handle<SimgameObject>> mapSimgameObject;
};
