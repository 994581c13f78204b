// The tree: ownership, lookup, visibility and pointer handlers.
#include "engine/Node.h"

#include "engine/Component.h"
#include "engine/Group.h"
#include "engine/Stage.h"

namespace {

// The handler is copied, because it may replace itself.
void call(const std::unique_ptr<PointerHandlers>& handlers, PointerHandlers::Handler PointerHandlers::*which,
          const PointerEvent& event) {
    if (!handlers) return;
    // An empty handler is skipped, since calling one would throw.
    if (const PointerHandlers::Handler handler = (*handlers).*which) handler(event);
}

}  // namespace

// The object is never looked at. What counts is that the weak pointers from life() expire once it
// is reset.
Node::Node() : _life(std::make_shared<char>()) {}

// Children go first, so that their components can still reach those of their ancestors.
Node::~Node() {
    _life.reset();
    // Without this the components would go first, because members are destroyed in the reverse
    // order of their declaration.
    _children.clear();
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> living;
    living.reserve(_children.size());
    for (const auto& child : _children) {
        if (!child->_destroyed) living.push_back(child.get());
    }
    return living;
}

int Node::childCount() const {
    return static_cast<int>(std::ranges::count_if(_children, [](const auto& child) { return !child->_destroyed; }));
}

// A child that joins a destroyed node is marked destroyed as well, so its handles turn null.
// Visibility is settled before `create`, which can therefore rely on isShown. moveTo comes this
// way too and sends both steps again.
Node* Node::add(std::unique_ptr<Node> child) {
    Node* added = _children.emplace_back(std::move(child)).get();
    added->_parent = this;
    if (_destroyed) added->markDestroyed();
    added->markShown();
    added->notify(&Component::create);
    added->notify(&Component::followVisibility);
    return added;
}

// Needs a parent. The returned pointer is the node's only owner. _parent still names the old
// parent, which bringToFront and sendToBack rely on.
std::unique_ptr<Node> Node::detach() {
    auto& siblings = _parent->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::moveTo(Node& newParent) {
    newParent.add(detach());
}

void Node::bringToFront() {
    _parent->_children.push_back(detach());
}

void Node::sendToBack() {
    // Detaching needs a statement of its own, because its erase would invalidate a begin() taken
    // earlier.
    std::unique_ptr<Node> self = detach();
    _parent->_children.insert(_parent->_children.begin(), std::move(self));
}

void Node::destroy() {
    if (_destroyed) return;
    markDestroyed();
    Stage::instance().noteDestruction();
}

void Node::markDestroyed() {
    _destroyed = true;
    _life.reset();
    for (const auto& child : _children) child->markDestroyed();
}

Node* Node::search(std::string_view path) const {
    if (const size_t slash = path.find('/'); slash != path.npos) {
        // Only the nearest match for the first part is followed. If nothing below it fits the
        // rest, the result is null even when another match would have led further.
        const Node* head = search(path.substr(0, slash));
        return head ? head->search(path.substr(slash + 1)) : nullptr;
    }
    // The walk is breadth first, which is why the nearest match wins. It goes by index, as the
    // queue grows on the way.
    std::vector<const Node*> queue{this};
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->_children) {
            // A destroyed node can still look at its own parts, which went with it.
            if (child->_destroyed && !_destroyed) continue;
            if (child->name == path) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

void Node::failToFind(std::string_view path) const {
    const std::string quoted = "\"" + std::string(path) + "\"";
    // The second search only tells a node of the wrong type from one that is missing.
    attributes().fail(search(path) ? "the node " + quoted + " in \"" + name + "\" is of the wrong kind"
                                   : "\"" + name + "\" has no node " + quoted);
}

// Only stores the component. Its `create` is sent when the node joins a parent.
void Node::addComponent(std::unique_ptr<Component> component) {
    _components.push_back(std::move(component));
}

void Node::setActive(bool active) {
    if (_active == active) return;
    _active = active;
    refreshShown();
}

void Node::refreshShown() {
    const bool wasShown = _shown;
    markShown();
    // Below a hidden parent setActive changes nothing that can be seen, so the components are not
    // told.
    if (_shown != wasShown) notify(&Component::followVisibility);
}

void Node::markShown() {
    const bool shown = _active && _parent && _parent->_shown;
    // Descendants depend on this node only through _shown, so an unchanged value ends the walk.
    if (shown == _shown) return;
    _shown = shown;
    if (!shown) onHidden();
    for (const auto& child : _children) child->markShown();
}

// Parents come before their children. Indexes stay valid when a step adds nodes.
void Node::notify(void (Component::*step)()) {
    for (size_t i = 0; i < _components.size(); ++i) (_components[i].get()->*step)();
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->notify(step);
}

const Attributes& Node::attributes() const {
    static const Attributes none;
    return _attributes ? *_attributes : none;
}

PointerHandlers& Node::pointer() {
    if (!_pointer) _pointer = std::make_unique<PointerHandlers>();
    return *_pointer;
}

Node* Node::targetAt(Vec2 point) {
    if (!isShown() || inert) return nullptr;
    const Vec2 local = transformIn(parentRect()).inverse()(point);
    if (clips && !rect().contains(local)) return nullptr;
    // Siblings marked tappedFirst are asked in a first round and the others in a second, each time
    // from the topmost down.
    for (const bool first : {true, false}) {
        for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
            if ((*child)->tappedFirst != first) continue;
            if (Node* target = (*child)->targetAt(local)) return target;
        }
    }
    // The node itself comes last, since its children are drawn over it. They may also reach beyond
    // its rectangle unless it clips.
    return isTarget() && covers(local) ? this : nullptr;
}

void Node::press(const PointerEvent& event) {
    call(_pointer, &PointerHandlers::onPress, event);
}
void Node::drag(const PointerEvent& event) {
    call(_pointer, &PointerHandlers::onDrag, event);
}
void Node::release(const PointerEvent& event) {
    call(_pointer, &PointerHandlers::onRelease, event);
}
void Node::click(const PointerEvent& event) {
    call(_pointer, &PointerHandlers::onClick, event);
}

bool Node::wheel(Vec2 point, float notches) {
    // False tells the caller that nothing here used the wheel.
    if (!_pointer || !_pointer->onWheel) return false;
    _pointer->onWheel(point, notches);
    return true;
}
