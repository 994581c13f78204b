// Box2D bodies for nodes. A PhysicsWorld makes its node's space the space of the simulation; every Body below it takes
// part while it is shown. Lengths are canvas units.
#pragma once

#include <utility>

#include "engine/Component.h"

class b2Body;
class b2World;
class Body;

class PhysicsWorld : public Component {
public:
    PhysicsWorld(Node& owner, const Element& element);
    ~PhysicsWorld() override;

    // Takes in where the nodes are now, moves the dynamic bodies on and reports contacts. It runs by itself after the
    // updates of every frame.
    void step(float seconds);

protected:
    void onLateUpdate(float seconds) override { step(seconds); }

private:
    friend class Body;
    struct Contact {
        std::pair<unsigned, unsigned> key;  // the bodies' serial numbers, which give contacts a repeatable order
        Body* first;
        Body* second;
    };

    std::vector<Contact> touching() const;
    void reportContacts();
    static bool reportEntry(const Contact& contact);
    void remove(Body& body);
    uint16_t layerBits(const std::vector<std::string>& names);

    std::unique_ptr<b2World> _world;
    std::vector<Body*> _bodies;
    std::vector<Contact> _contacts;
    std::vector<std::string> _layers;
    unsigned _nextSerial = 0;
};

class Body : public Component {
public:
    // A trigger goes where its node goes and only reports overlaps. A dynamic body moves its node. A solid goes where
    // its node goes and stops dynamic bodies.
    enum class Kind { Trigger, Dynamic, Solid };
    using ContactHandler = std::function<void(Node& other)>;

    Body(Node& owner, const Element& element);

    // Exit is also reported when the other body is hidden, disabled or destroyed.
    ContactHandler onEnter;
    ContactHandler onStay;
    ContactHandler onExit;

    void setEnabled(bool enabled);
    void setGravityScale(float scale);
    Vec2 velocity() const;
    void setVelocity(Vec2 unitsPerSecond);
    void setSpin(float degreesPerSecond);
    // Every body weighs 1, so an impulse is the change of its velocity.
    void applyImpulse(Vec2 impulse) { setVelocity(velocity() + impulse); }

protected:
    void onShow() override { join(); }
    void onHide() override { leave(); }

private:
    friend class PhysicsWorld;
    struct Outline {
        enum class Kind { Circle, Box, Polygon, Wall } kind;
        Vec2 center;
        Vec2 size;  // zero follows the node's size
        std::vector<Vec2> points;
    };

    static Outline readOutline(const Element& element);
    void join();
    void leave();
    void followNode();
    void moveNode();
    void buildFixtures();
    Transform placeInWorld(const Node& from) const;

    Kind _kind;
    std::vector<Outline> _outlines;
    const Attributes& _attributes;
    float _gravityScale;
    bool _enabled = true;
    Vec2 _velocity;
    float _spin = 0;

    PhysicsWorld* _world = nullptr;
    b2Body* _body = nullptr;
    unsigned _serial = 0;
    // The node as the simulation last saw or left it.
    Transform _place;
    Vec2 _builtScale;
    Vec2 _builtSize;
};
