// Small scripts that run by themselves once a layout places them; no code refers to them.
#include "engine/Image.h"
#include "engine/Physics.h"

namespace {

// Taps on the clear parts of the picture do not count.
class IrregularButton : public Component {
public:
    using Component::Component;

private:
    void onCreate() override {
        if (auto* image = dynamic_cast<Image*>(&node)) image->alphaHitThreshold = alphaHitTestMinimumThreshold;
    }

    float alphaHitTestMinimumThreshold = node.attributes().number("threshold", 0.1f);
};

class ObjectDestroy : public Component {
public:
    using Component::Component;

private:
    void onHide() override { node.destroy(); }
};

// A coin that is given one push.
class ObjectGameCoin : public Component {
public:
    using Component::Component;

private:
    void onStart() override { _rbody->applyImpulse(force); }

    Vec2 force = node.attributes().pair("force");
    Body* _rbody = findComponent<Body>();
};

}  // namespace

REGISTER_COMPONENT(IrregularButton);
REGISTER_COMPONENT(ObjectDestroy);
REGISTER_COMPONENT(ObjectGameCoin);
