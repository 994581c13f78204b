#include "engine/Input.h"

#include <utility>

namespace {

// A finger wobbles: it must travel this many units before a list takes it away from the button that it is on.
constexpr float kDragThreshold = 22;

}  // namespace

void Input::dispatch() {
    _backPressed = false;
    for (const Event& event : std::exchange(_queue, {})) {
        const auto touch = std::ranges::find(_touches, event.finger, &Touch::finger);
        const bool isDown = touch != _touches.end();
        if (event.kind == Kind::Back) _backPressed = true;
        if (event.kind == Kind::Wheel) onWheel(event);
        if (event.kind == Kind::Press && !isDown) onPress(event);
        if (event.kind == Kind::Move && isDown) onMove(*touch, event.position);
        if (event.kind == Kind::Release && isDown) {
            onRelease(*touch, event.position);
            _touches.erase(touch);
        }
    }
}

void Input::onPress(const Event& event) {
    Node* target = _canvas.targetAt(event.position);
    _touches.push_back({event.finger, event.position, event.position, target});
    if (target) target->press({event.finger, event.position, {}});
}

void Input::onMove(Touch& touch, Vec2 position) {
    const PointerEvent event{touch.finger, position, position - touch.position};
    touch.position = position;
    if (!touch.holder || !touch.holder->isShown()) return;
    if (!touch.dragging) beginDrag(touch, event);
    if (touch.dragging && touch.holder) touch.holder->drag(event);
}

// A node that steers by dragging answers at once. Otherwise the nearest ancestor that wants the drag takes the finger.
void Input::beginDrag(Touch& touch, const PointerEvent& event) {
    const Vec2 travel = touch.position - touch.start;
    Node* pressed = touch.holder;
    Node* taker = pressed;
    while (taker && !taker->takesDrag(travel)) taker = taker->parent();
    if (!taker || (taker != pressed && travel.length() < kDragThreshold)) return;
    touch.dragging = true;
    if (taker == pressed) return;
    touch.clicks = false;
    touch.holder = taker;
    pressed->release(event);
    taker->press(event);
}

void Input::onRelease(Touch& touch, Vec2 position) {
    if (position != touch.position) onMove(touch, position);
    if (!touch.holder) return;
    const PointerEvent event{touch.finger, position, {}};
    const bool dragged = touch.dragging && distance(position, touch.start) >= kDragThreshold;
    const bool clicks = touch.clicks && !dragged && _canvas.targetAt(position) == touch.holder;
    touch.holder->release(event);
    if (clicks && touch.holder) touch.holder->click(event);
}

void Input::onWheel(const Event& event) {
    Node* node = _canvas.targetAt(event.position);
    while (node && !node->wheel(event.position, event.notches)) node = node->parent();
}
