#include "engine/Input.h"

#include <utility>

#include "engine/ScrollArea.h"

namespace {

// A finger wobbles: it must travel this many units before a list takes it away from the button that it is on.
constexpr float kDragThreshold = 22;

}  // namespace

void Input::dispatch(const std::function<void()>& settle) {
    _backPressed = false;
    bool unsettled = false;
    for (const Event& event : std::exchange(_queue, {})) {
        if (std::exchange(unsettled, event.kind == Kind::Release)) settle();
        deliver(event);
    }
}

void Input::deliver(const Event& event) {
    const auto touch = std::ranges::find(_touches, event.finger, &Touch::finger);
    const bool isDown = touch != _touches.end();
    switch (event.kind) {
        case Kind::Back: _backPressed = true; return;
        case Kind::Wheel: return onWheel(event);
        case Kind::Cancel:
            while (!_touches.empty()) cancel(_touches.begin());
            return;
        case Kind::Press:
            // A finger that comes down twice has lost its release.
            if (isDown) cancel(touch);
            return onPress(event);
        case Kind::Move:
            if (isDown) onMove(*touch, event.position);
            return;
        case Kind::Release:
            if (!isDown) return;
            onRelease(*touch, event.position);
            _touches.erase(touch);
    }
}

void Input::cancel(std::vector<Touch>::iterator touch) {
    touch->clicks = false;
    onRelease(*touch, touch->position);
    _touches.erase(touch);
}

// A finger catches a coasting list, so the row that it came down on stays under it.
void Input::onPress(const Event& event) {
    Node* target = _canvas.targetAt(event.position);
    for (Node* above = target; above; above = above->parent()) {
        if (auto* list = dynamic_cast<ScrollArea*>(above)) list->stop();
    }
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
