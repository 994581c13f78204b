// What lies in the ground of the drilling game. Each kind reacts to the drill head's touch, and to nothing else.
#pragma once

#include "engine/Physics.h"
#include "minigames/drilling/RoleHand.h"

class SimgameObject : public Component {
public:
    using Component::Component;
    static inline int64_t Key_SimgameObject = 1;

    int64_t key = 0;  // unique within a map
    bool isContact = false;
    SimgameExcavation* simgameExcavation = nullptr;

protected:
    struct Yield {
        int64_t count = 1;
        bool isDouble = false;
    };

    virtual void OnStart() {}
    virtual void onTouch(RoleHand& head) = 0;
    virtual void onLeave() {}

    // The drill bit and the buffs each have their own chance to double a find.
    static Yield withLuck(int64_t count, const RoleHand& head);
    // Throws the particles of the template that the attribute "burst" names.
    void burst() const;

    Body* _body = findComponent<Body>();

private:
    void onCreate() override;
    void onStart() override { OnStart(); }

    const Template& _burst = Layouts::named(node.attributes().required("burst"));
};

// Holds the drill head up until it is worn away. The wear is kept from one touch to the next.
class LandObstacle : public SimgameObject {
public:
    using SimgameObject::SimgameObject;

    float timeMove = 1;

protected:
    void onTouch(RoleHand& head) override;
    void onLeave() override;
    void onUpdate(float seconds) override;
    virtual void onWornAway(const RoleHand& head) = 0;
    void turnAtRandom();

private:
    Handle<RoleHand> roleHand;
    Animator* _shake = findComponent<Animator>();
};

// Is used up by the first touch.
class LandPickup : public SimgameObject {
public:
    using SimgameObject::SimgameObject;

protected:
    virtual void giveTo(RoleHand& head) = 0;

private:
    void onTouch(RoleHand& head) override;
};
