/*
 * Pointer events set how deep a button sits and how long it still shakes; advance lets both run
 * out, and currentPose and covers turn them into movement and a matching touch area. The face
 * colour is looked up at each draw, but the caption colour is stored in the label, so a change of
 * state must go through refreshCaption. A toggle adds its on state to that look and keeps its
 * group in step.
 */
#include "engine/Button.h"

#include "engine/Text.h"

namespace {

constexpr float kSinkUnits = 5;
constexpr float kSinkShrink = 0.03f;
constexpr float kRiseSeconds = 0.12f;
// A refused tap: a few quick swings to the sides that die away.
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeUnits = 8;
constexpr float kShakeSwings = 3;
// A smaller button is as easy to hit as one of this size.
constexpr float kMinTouchSize = 88;

}  // namespace

Button::Look Button::readLook(const Attributes& attributes, const std::string& prefix) {
    Look look;
    if (attributes.has(prefix + "-color")) look.face = attributes.color(prefix + "-color");
    if (attributes.has(prefix + "-label-color")) look.caption = attributes.color(prefix + "-label-color");
    return look;
}

void Button::configure(const Attributes& attributes) {
    Image::configure(attributes);
    for (Node* child : children()) {
        if (child->name == "label") _label = dynamic_cast<Text*>(child);
    }
    // The label's own colour is kept before any look replaces it. setInteractable comes last
    // because it may recolour the caption from this and from _disabled.
    if (_label) _captionColor = _label->color();
    _disabled = readLook(attributes, "disabled");
    _sinks = attributes.flag("sink", true);
    setInteractable(attributes.flag("interactable", true));
}

void Button::setInteractable(bool interactable) {
    if (interactable == _interactable) return;
    _interactable = interactable;
    refreshCaption();
}

void Button::refreshCaption() {
    if (_label) _label->setColor(look().caption.value_or(_captionColor));
}

void Button::advance(float seconds) {
    // Goes down at once and comes up evenly: 0.06 seconds after the release the depth is 0.5.
    _depth = _held ? 1 : std::max(0.f, _depth - seconds / kRiseSeconds);
    _shaking = std::max(0.f, _shaking - seconds);
}

void Button::draw(Painter& painter, const Rect& rect) {
    const std::optional<Color> face = look().face;
    paint(painter, rect, face.value_or(color), grey || (!_interactable && !face));
}

Pose Button::currentPose() const {
    Pose sunk = pose;
    sunk.offset.y -= kSinkUnits * _depth;
    sunk.scale = sunk.scale * (1 - kSinkShrink * _depth);
    const float left = _shaking / kShakeSeconds;
    // The sine makes three full swings while its width shrinks with the time left. At a quarter
    // left the offset is 8 * 0.25 * sin(1.5 pi) = -2 units; at both ends it is 0, so nothing
    // jumps.
    sunk.offset.x += kShakeUnits * left * std::sin(left * kShakeSwings * 2 * std::numbers::pi_v<float>);
    return sunk;
}

// The place that answers does not sink with the picture, so a press at the very edge still counts.
bool Button::covers(Vec2 point) const {
    if (alphaHitThreshold > 0) return Image::covers(point);
    const Rect area = rect();
    const Vec2 size{std::max(area.width(), kMinTouchSize), std::max(area.height(), kMinTouchSize)};
    return Rect::around(area.center(), size * (1 + 2 * kSinkShrink * _depth))
        .grown(kSinkUnits * _depth)
        .contains(point);
}

void Button::onHidden() {
    _held = false;
    _depth = 0;
    _shaking = 0;
}

void Button::press(const PointerEvent& event) {
    if (!_interactable) return;
    _held = _sinks;
    // Set here and not left to advance, so that a tap shorter than a frame still shows.
    _depth = _held;
    Node::press(event);
}

void Button::release(const PointerEvent& event) {
    // Not tied to _interactable: a button disabled while held must still come up.
    _held = false;
    Node::release(event);
}

void Button::click(const PointerEvent& event) {
    if (_interactable) return Node::click(event);
    _shaking = kShakeSeconds;
    if (onRefused) onRefused();
}

void Toggle::configure(const Attributes& attributes) {
    Button::configure(attributes);
    _group = attributes.text("group");
    _onLook = readLook(attributes, "on");
    // Set directly, so the starting state neither calls onChange nor turns off siblings.
    _on = attributes.flag("on");
    showState();
}

void Toggle::click(const PointerEvent& event) {
    if (!isInteractable()) return Button::click(event);
    // Without a group a tap flips the state; in a group it always asks for on, which changes
    // nothing if it is on already. The state changes before the click is passed on.
    setOn(!_on || !_group.empty());
    Button::click(event);
}

void Toggle::change(bool on, bool tell) {
    if (on == _on) return;
    _on = on;
    showState();
    if (on && !_group.empty()) {
        // Siblings are switched with false, so they do not search the group in turn. Their
        // onChange(false) runs before this toggle's onChange(true). A toggle in a group needs a
        // parent here.
        for (Node* sibling : parent()->children()) {
            auto* other = dynamic_cast<Toggle*>(sibling);
            if (other && other != this && other->_group == _group) other->change(false, tell);
        }
    }
    if (tell && onChange) onChange(on);
}

void Toggle::showState() {
    for (Node* child : children()) {
        if (child->name == "on" || child->name == "off") child->setActive(_on == (child->name == "on"));
    }
    refreshCaption();
}
