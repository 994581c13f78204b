// Zooms its node about the point between two fingers, or about the mouse pointer when the wheel turns over the node's
// parent.
#pragma once

#include "engine/Component.h"

class ScaleByTwoFinger : public Component {
public:
    using Component::Component;

    Node* target = &node;
    float scaleSpeed = node.attributes().number("scale-speed", 1);
    bool isLimitScale = node.attributes().has("max-scale");
    float min = node.attributes().number("min-scale", 0.1f);
    float max = node.attributes().number("max-scale", 10);

protected:
    // The scale for fingers that are so many times as far apart as when the pinch began.
    virtual float scaleOfPinch(float spread) const { return oriScale + (spread - 1) * scaleSpeed; }
    virtual void onZoomed() {}

    float oriScale = 1;

private:
    void onStart() override;
    void onUpdate(float) override;
    void begin(Vec2 canvasPoint);
    void zoomTo(float newScale);

    bool isInit = false;
    Vec2 touch1, touch2;
    // In the parent's space: where the node was, and the point that stays put.
    Vec2 oriPos, pos;
};
