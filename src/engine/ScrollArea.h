// A window onto its first child, the content, which is moved by dragging, by its own momentum and by the wheel.
#pragma once

#include "engine/Node.h"

class ScrollArea : public Node {
public:
    ScrollArea() { blocks = clips = true; }

    bool horizontal = false;
    bool vertical = true;
    // Called with `normalizedPosition` in a frame in which the content has moved.
    std::function<void(Vec2 position)> onScroll;

    Node* content() const { return _content; }
    // From 0 to 1 on each axis; (0, 1) shows the content's top left.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 share);
    void scrollToTop() { setNormalizedPosition({0, 1}); }
    // Brings content that lies beyond an end back to that end at once.
    void keepCovered() { setNormalizedPosition(normalizedPosition()); }
    void stop() { _velocity = {}; }

    void configure(const Attributes& attributes) override;

protected:
    void advance(float seconds) override;
    void onHidden() override;
    bool takesDrag(Vec2 travel) const override;
    void press(const PointerEvent& event) override;
    void drag(const PointerEvent& event) override;
    void release(const PointerEvent& event) override;
    bool wheel(Vec2 position, float notches) override;

private:
    bool scrollsAlong(int axis) const { return axis == 0 ? horizontal : vertical; }
    Rect travelRange() const;
    void coast(int axis, float seconds, const Rect& range);

    Node* _content = nullptr;
    Vec2 _velocity;
    Vec2 _dragged;  // in this frame
    Vec2 _reported;
    int _fingers = 0;
};
