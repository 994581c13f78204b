/*
 * Moves a content node beneath a fixed window by changing its position. Drags shift the content at
 * once and add up in `_dragged`; `advance` turns that sum into a velocity while a finger is down
 * and lets `coast` spend it once none is. The wheel only feeds the velocity. `travelRange` gives
 * the limits for this, and `configure` has to run first, since it sets the content.
 */
#include "engine/ScrollArea.h"

namespace {

// Rates of exponential change, for each second.
constexpr float kFriction = 3.2f;
constexpr float kSpring = 14;
constexpr float kVelocitySmoothing = 25;
// Beyond an end the content follows the finger only by this share.
constexpr float kOverscrollGrip = 0.35f;
constexpr float kWheelUnits = 220;
constexpr float kRestingSpeed = 8;

}  // namespace

void ScrollArea::configure(const Attributes& attributes) {
    Node::configure(attributes);
    enum class Axes { Vertical, Horizontal, Both };
    const Axes axes = attributes.choice("direction", {"vertical", "horizontal", "both"}, Axes::Vertical);
    horizontal = axes != Axes::Vertical;
    vertical = axes != Axes::Horizontal;
    if (childCount() == 0) attributes.fail("a scroll area needs a child as its content");
    _content = children().front();
}

// The positions that keep the window covered. Content smaller than the window rests at the top left.
Rect ScrollArea::travelRange() const {
    const Rect window = rect();
    const Rect own = _content->rect();
    const Vec2 anchor = _content->localPosition() - _content->position;
    // The position at which the low edges of content and window meet; the next line does the same
    // for the high edges. In x, a window from 0 to 100 over unscaled, unanchored content from 0 to
    // 300 gives 0 and -200, the two ends of the travel.
    const Vec2 alignedLow = window.min - own.min * _content->scale - anchor;
    const Vec2 alignedHigh = window.max - own.max * _content->scale - anchor;
    return {{std::min(alignedHigh.x, alignedLow.x), alignedHigh.y},
            {alignedLow.x, std::max(alignedLow.y, alignedHigh.y)}};
}

Vec2 ScrollArea::normalizedPosition() const {
    const Rect range = travelRange();
    Vec2 share{0, 1};
    for (const int axis : {0, 1}) {
        const float length = range.size()[axis];
        // At the maximum the left or bottom edges meet, so x counts from the left and y from the
        // bottom. An axis without travel keeps its preset share, which avoids a division by zero.
        if (length > 0) share[axis] = std::clamp((range.max[axis] - _content->position[axis]) / length, 0.f, 1.f);
    }
    return share;
}

void ScrollArea::setNormalizedPosition(Vec2 share) {
    _content->layOut();
    const Rect range = travelRange();
    for (const int axis : {0, 1}) {
        if (scrollsAlong(axis)) _content->position[axis] = std::lerp(range.max[axis], range.min[axis], share[axis]);
    }
    stop();
}

void ScrollArea::advance(float seconds) {
    const Rect range = travelRange();
    if (_fingers > 0 && seconds > 0) {
        // At 1/60 s the old velocity keeps exp(-25/60), about 0.66, of its weight. A finger held
        // still feeds in zeros, so a pause before lifting leaves little momentum.
        _velocity = lerp(_dragged / seconds, _velocity, std::exp(-kVelocitySmoothing * seconds));
    }
    for (const int axis : {0, 1}) {
        if (_fingers == 0 && scrollsAlong(axis)) coast(axis, seconds, range);
    }
    _dragged = {};
    if (_content->position == _reported) return;
    _reported = _content->position;
    if (onScroll) onScroll(normalizedPosition());
}

void ScrollArea::coast(int axis, float seconds, const Rect& range) {
    float& place = _content->position[axis];
    float& speed = _velocity[axis];
    const float excess = place - std::clamp(place, range.min[axis], range.max[axis]);
    if (excess != 0) {
        const float left = excess * std::exp(-kSpring * seconds);
        place += (std::abs(left) < 0.5f ? 0 : left) - excess;
        speed = 0;
    } else if (std::abs(speed) > kRestingSpeed) {
        const float slowed = speed * std::exp(-kFriction * seconds);
        // The integral of the decaying speed, so the way covered does not depend on the frame
        // rate.
        place = std::clamp(place + (speed - slowed) / kFriction, range.min[axis], range.max[axis]);
        speed = slowed;
    }
}

void ScrollArea::onHidden() {
    // A finger still counted after hiding would keep `coast` from running.
    _fingers = 0;
    stop();
}

bool ScrollArea::takesDrag(Vec2 travel) const {
    return (vertical && 2 * std::abs(travel.y) >= std::abs(travel.x)) ||
           (horizontal && 2 * std::abs(travel.x) >= std::abs(travel.y));
}

void ScrollArea::press(const PointerEvent& event) {
    ++_fingers;
    stop();
    Node::press(event);
}

// Two fingers are a pinch, not a drag.
void ScrollArea::drag(const PointerEvent& event) {
    if (_fingers > 1) return;
    const Vec2 delta = canvasTransform().inverse().direction(event.delta);
    const Rect range = travelRange();
    for (const int axis : {0, 1}) {
        if (!scrollsAlong(axis)) continue;
        float& place = _content->position[axis];
        // Judged by where the full move would end: 10 units past an end shift the content by 3.5.
        const bool beyondAnEnd = place + delta[axis] < range.min[axis] || place + delta[axis] > range.max[axis];
        place += delta[axis] * (beyondAnEnd ? kOverscrollGrip : 1);
        _dragged[axis] += delta[axis];
    }
}

void ScrollArea::release(const PointerEvent& event) {
    _fingers = std::max(0, _fingers - 1);
    Node::release(event);
}

// A notch gives the push that carries the content a fixed way before friction stops it.
bool ScrollArea::wheel(Vec2 point, float notches) {
    if (Node::wheel(point, notches)) return true;
    float& speed = vertical ? _velocity.y : _velocity.x;
    // One notch gives a speed of 704, which friction spends over nearly 220 units. A push against
    // the current motion replaces it instead of adding up.
    const float push = (vertical ? -notches : notches) * kWheelUnits * kFriction;
    speed = speed * push > 0 ? speed + push : push;
    return true;
}
