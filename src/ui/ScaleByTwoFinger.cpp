/*
 * Turns a pinch or the wheel into a scale and a position. Both first record a start with begin,
 * and zoomTo works from that start, so a pinch does not add up rounding from frame to frame.
 */
#include "ui/ScaleByTwoFinger.h"

#include "engine/Stage.h"

namespace {

constexpr float kZoomPerNotch = 1.12f;
constexpr float kSmallestScale = 0.01f;

}  // namespace

REGISTER_COMPONENT(ScaleByTwoFinger);

void ScaleByTwoFinger::onStart() {
    node.parent()->pointer().onWheel = guarded([this](Vec2 point, float notches) {
        begin(point);
        // Two notches from scale 1 give 1.12 * 1.12 = 1.2544, and two back undo them.
        zoomTo(oriScale * std::pow(kZoomPerNotch, notches));
    });
}

void ScaleByTwoFinger::onUpdate(float) {
    const auto& touches = Stage::instance().input().touches();
    if (touches.size() != 2) {
        isInit = false;
        return;
    }
    if (!isInit) {
        touch1 = touches[0].position;
        touch2 = touches[1].position;
        begin((touch1 + touch2) / 2);
        // The starting distance is a divisor later, so a pinch begins only once the fingers are
        // apart.
        isInit = distance(touch1, touch2) > 0;
        return;
    }
    zoomTo(scaleOfPinch(distance(touches[0].position, touches[1].position) / distance(touch1, touch2)));
}

void ScaleByTwoFinger::begin(Vec2 canvasPoint) {
    oriPos = node.localPosition();
    pos = node.parent()->fromCanvas(canvasPoint);
    oriScale = node.scale.x;
}

void ScaleByTwoFinger::zoomTo(float newScale) {
    newScale = isLimitScale ? std::clamp(newScale, min, max) : std::max(newScale, kSmallestScale);
    target->setScale(newScale);
    // With pos 100, oriPos 40 and a scale going from 1 to 2, the node moves to 100 - 60 * 2 = -20,
    // which keeps the point at 100 in place.
    node.setLocalPosition(pos - (pos - oriPos) * (newScale / oriScale));
    onZoomed();
}
