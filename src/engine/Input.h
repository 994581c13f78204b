// Fingers, the wheel and the back key. Events are queued as they come and reach the nodes at the start of a frame.
#pragma once

#include <vector>

#include "engine/Node.h"

class Input {
public:
    struct Touch {
        int finger = 0;
        Vec2 position;  // in canvas space
        Vec2 start;
        Handle<Node> holder;  // the node that gets this finger's events
        bool dragging = false;
        bool clicks = true;
    };

    explicit Input(Node& canvas) : _canvas(canvas) {}

    void press(int finger, Vec2 position) { _queue.push_back({Kind::Press, finger, position}); }
    void move(int finger, Vec2 position) { _queue.push_back({Kind::Move, finger, position}); }
    void release(int finger, Vec2 position) { _queue.push_back({Kind::Release, finger, position}); }
    void wheel(Vec2 position, float notches) { _queue.push_back({Kind::Wheel, 0, position, notches}); }
    void pressBack() { _queue.push_back({Kind::Back, 0, {}}); }
    // Lifts every finger without a click, for when their releases may never arrive.
    void cancelTouches() { _queue.push_back({Kind::Cancel, 0, {}}); }

    // A slow frame can hold several taps. `settle` runs between them, so that each meets what the last one opened in
    // its finished state.
    void dispatch(const std::function<void()>& settle);

    // The fingers on the glass, oldest first. A finger is still listed while its release and click are handled.
    const std::vector<Touch>& touches() const { return _touches; }
    // Whether the back key went down in this frame.
    bool backPressed() const { return _backPressed; }

private:
    enum class Kind { Press, Move, Release, Cancel, Wheel, Back };
    struct Event {
        Kind kind;
        int finger;
        Vec2 position;
        float notches = 0;
    };

    void deliver(const Event& event);
    void cancel(std::vector<Touch>::iterator touch);
    void onPress(const Event& event);
    void onMove(Touch& touch, Vec2 position);
    void onRelease(Touch& touch, Vec2 position);
    void onWheel(const Event& event);
    void beginDrag(Touch& touch, const PointerEvent& event);

    Node& _canvas;
    std::vector<Event> _queue;
    std::vector<Touch> _touches;
    bool _backPressed = false;
};
