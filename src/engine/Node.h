// A rectangle in the scene tree. It owns its children and its components; pictures, labels and controls derive from
// it. A node's own space has its origin at its pivot. Canvas space has its origin at the bottom left.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Attributes.h"
#include "engine/Handle.h"

class Component;
class Painter;
struct Group;

struct PointerEvent {
    int finger = 0;
    Vec2 position;  // in canvas space
    Vec2 delta;     // since the previous event of this finger
};

struct PointerHandlers {
    using Handler = std::function<void(const PointerEvent&)>;
    Handler onPress;
    Handler onDrag;
    Handler onRelease;
    Handler onClick;  // pressed and released on the node, and not taken over by a scroll area in between
    std::function<void(Vec2 position, float notches)> onWheel;
};

// What an animation adds to a node's own placement, so that code, layout and animation never overwrite each other.
struct Pose {
    Vec2 offset;
    Vec2 scale{1, 1};
    float rotation = 0;
    float opacity = 1;
};

class Node {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    std::string name;
    std::string tag;

    // The anchors are shares of the parent's rectangle; `position` is the pivot's offset from them, and `sizeDelta` is
    // what the node is larger than the span between them (its size, when they coincide).
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;
    Vec2 sizeDelta;
    Vec2 scale{1, 1};
    float rotation = 0;
    float opacity = 1;
    Pose pose;

    bool clips = false;   // children are drawn and touched only inside the rectangle
    bool blocks = false;  // fingers stop here even though nothing listens
    bool inert = false;   // fingers pass through it and all that it holds
    bool paused = false;  // time stands still for this subtree
    float maxStep = 0;    // when above 0, a longer frame counts as this many seconds for this subtree

    // Fingers reach it before the siblings drawn above it, where they overlap.
    bool tappedFirst = false;

    std::unique_ptr<Group> group;  // lays the children out in a row, a column or a grid
    bool fitsWidth = false;        // the width follows the content
    bool fitsHeight = false;
    bool floats = false;  // the parent's group leaves this node alone
    float grow = 0;       // this node's share of the spare room in the parent's row or column

    Node* parent() const { return _parent; }
    // The children that are not destroyed, back to front. It is a copy, so the tree may change while it is walked.
    std::vector<Node*> children() const;
    int childCount() const;
    Node* add(std::unique_ptr<Node> child);
    // Keeps `position`; the caller places the node anew.
    void moveTo(Node& newParent);
    void bringToFront();
    void sendToBack();
    // Handles turn null and the node leaves the picture at once; the memory lasts until the end of the frame.
    void destroy();
    bool isDestroyed() const { return _destroyed; }
    std::weak_ptr<void> life() const { return _life; }

    // The nearest descendant of that name, or null. "a/b" looks for b below a.
    Node* search(std::string_view path) const;
    // As `search`, but a missing node, or one of another kind, is a LayoutError.
    template <class T = Node>
    T* find(std::string_view path) const {
        T* found = dynamic_cast<T*>(search(path));
        if (!found) failToFind(path);
        return found;
    }

    void addComponent(std::unique_ptr<Component> component);
    // This node's first component of the type, or null.
    template <class T>
    T* component() const {
        for (const auto& candidate : _components) {
            if (T* found = dynamic_cast<T*>(candidate.get())) return found;
        }
        return nullptr;
    }

    void setActive(bool active);
    bool isActive() const { return _active; }
    // Active, below active ancestors, on the stage and not destroyed.
    bool isShown() const { return _shown && !_destroyed; }

    Vec2 size() const;
    void setSize(Vec2 size);
    void setWidth(float width) { setSize({width, size().y}); }
    void setHeight(float height) { setSize({size().x, height}); }
    void setScale(float uniform) { scale = {uniform, uniform}; }
    Rect rect() const { return rectOfSize(size()); }
    // The pivot's place in the parent's space.
    Vec2 localPosition() const;
    void setLocalPosition(Vec2 point) { position += point - localPosition(); }
    Vec2 canvasPosition() const { return toCanvas({}); }
    void setCanvasPosition(Vec2 point) { setLocalPosition(_parent ? _parent->fromCanvas(point) : point); }
    Vec2 toCanvas(Vec2 point) const { return canvasTransform()(point); }
    Vec2 fromCanvas(Vec2 point) const { return canvasTransform().inverse()(point); }
    Transform canvasTransform() const;
    Rect canvasBounds() const { return canvasTransform().bounds(rect()); }
    // Groups and fitted sizes are brought up to date before every draw; this does it now.
    void layOut();

    // Asking for the handlers makes the node a target for fingers.
    PointerHandlers& pointer();
    bool isTarget() const { return blocks || _pointer; }
    bool isListening() const { return _pointer != nullptr; }
    // The topmost target under a point in the parent's space.
    Node* targetAt(Vec2 point);

    // The element that this node was made from.
    const Attributes& attributes() const;
    // Takes the node's settings from a layout element, once its children exist.
    virtual void configure(const Attributes& attributes);

protected:
    virtual void advance(float /*seconds*/) {}
    virtual void draw(Painter& /*painter*/, const Rect& /*rect*/) {}
    // The size that the content asks for, and the size in a layout that names none.
    virtual Vec2 contentSize() { return size(); }
    virtual Vec2 naturalSize() const { return {}; }
    virtual bool covers(Vec2 point) const { return rect().contains(point); }
    virtual Pose currentPose() const { return pose; }
    virtual void onHidden() {}

    // Whether this node takes a drag that began on it or below it, given how far the finger has come.
    virtual bool takesDrag(Vec2 /*travel*/) const { return _pointer && _pointer->onDrag; }
    virtual void press(const PointerEvent& event);
    virtual void drag(const PointerEvent& event);
    virtual void release(const PointerEvent& event);
    virtual void click(const PointerEvent& event);
    virtual bool wheel(Vec2 position, float notches);

private:
    friend class Input;
    friend class Layouts;
    friend class Stage;
    friend struct Group;

    Rect rectOfSize(Vec2 size) const { return {-size * pivot, size - size * pivot}; }
    Vec2 placeIn(const Rect& parentRect) const;
    Transform transformIn(const Rect& parentRect) const;
    Rect parentRect() const { return _parent ? _parent->rect() : Rect{}; }
    void placeAlong(int axis, const Attributes& attributes);
    void drawTree(Painter& painter, const Rect& parentRect);
    void refreshShown();
    void markShown();
    void markDestroyed();
    void notify(void (Component::*step)());
    std::unique_ptr<Node> detach();
    [[noreturn]] void failToFind(std::string_view path) const;

    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::unique_ptr<PointerHandlers> _pointer;
    std::shared_ptr<void> _life;
    const Attributes* _attributes = nullptr;
    bool _active = true;
    bool _shown = false;
    bool _destroyed = false;
};
