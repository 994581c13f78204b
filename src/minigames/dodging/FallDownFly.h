// The actors of the dodging game: a business that falls out of the sky, and the character beneath it.
#pragma once

#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/Physics.h"

class RoleHouseObject;

class FallDownRole : public Component {
public:
    using Component::Component;

    Node* imageCircle = find("imageCircle");
    // Not called while the shield circle shows.
    std::function<void(Node& other)> onContact;

    void cry(bool crying) { _animator->setBool("cry", crying); }

private:
    void onCreate() override;

    Animator* _animator = findComponent<Animator>();
    Body* _body = findComponent<Body>();
};

// One line of the authored list of what may fall.
class GameFallDownHouse : public Component {
public:
    using Component::Component;

    std::string key = node.attributes().required("key");
    int order = node.attributes().integer("order", 10);
    const Template& fallDownFly = Layouts::named(node.attributes().required("fly"));
    const RoleHouseObject* roleHouseObject = nullptr;
};

class FallDownFly : public Component {
public:
    enum Report { LeftPanel, LeftTop };

    using Component::Component;

    // The fall-speed factor of all objects: 1 unless a slow-down runs.
    static inline float move_FallDown = 1;

    bool only = node.attributes().flag("only");  // nothing else falls until this has landed
    bool lockPos = node.attributes().has("pos-range");
    Vec2 posRange = node.attributes().pair("pos-range");

    // Set by the screen.
    float speedY = 1;
    int64_t roleid = 0;
    const GameFallDownHouse* gameFallDownHouse = nullptr;
    const FallDownRole* fallDownRole = nullptr;
    std::function<void(FallDownFly&, Report)> callback;

    void SlowFallDown(bool slow);
    void StopFallDown();

private:
    void onStart() override;
    void onUpdate(float seconds) override;
    void countZone(const Node& zone, int change);

    Body* _body = findComponent<Body>();
    Image* _icon = find<Image>("icon");
    Vec2 _rotationRange = node.attributes().pair("rotation-range", {0, 360});
    Vec2 scaleRange = node.attributes().pair("scale-range", {1, 1});
    float rotationZ = node.attributes().number("spin");
    float magnetism = node.attributes().number("magnetism");
    bool flipX = node.attributes().flag("flip-x");
    bool flipY = node.attributes().flag("flip-y");
    float LockgravityScale = node.attributes().number("gravity-factor", -1);

    bool EndGame = false;
    int BodyCountTmp = 0;
    int BodyCountTmpTop = 0;
};

// The game's coin toss.
bool drawsEven();
