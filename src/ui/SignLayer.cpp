#include "ui/SignLayer.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "engine/Text.h"

namespace {

constexpr float kFadeInSeconds = 0.2f;
// A hidden sign comes back only when it has been clear this long, longer than any bob of a sign beside it lasts, so
// that it does not blink in step with the bob.
constexpr float kClearSeconds = 0.8f;

Rect united(const Rect& a, const Rect& b) {
    if (a.empty()) return b;
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

// How far a span must move to lie inside the screen's; none when it is longer than the screen.
float pushAlong(float low, float high, float screenLow, float screenHigh) {
    if (high - low > screenHigh - screenLow) return 0;
    if (low < screenLow) return screenLow - low;
    return high > screenHigh ? screenHigh - high : 0;
}

}  // namespace

REGISTER_COMPONENT(SignLayer);

std::vector<std::string> SignLayer::words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), std::istream_iterator<std::string>()};
}

bool SignLayer::isSign(const Node& candidate) const {
    return !candidate.tag.empty() && std::ranges::find(_kinds, candidate.tag) != _kinds.end();
}

// Back to front, as the scene is drawn.
void SignLayer::collect(const Node& parent, std::vector<std::vector<Node*>>& byKind) const {
    for (Node* child : parent.children()) {
        if (!child->isShown()) continue;
        if (isSign(*child)) byKind[std::ranges::find(_kinds, child->tag) - _kinds.begin()].push_back(child);
        collect(*child, byKind);
    }
}

std::vector<Node*> SignLayer::signs() const {
    std::vector<std::vector<Node*>> byKind(_kinds.size());
    collect(*node.parent(), byKind);
    std::vector<Node*> inOrder;
    for (const std::vector<Node*>& kind : byKind) inOrder.insert(inOrder.end(), kind.rbegin(), kind.rend());
    return inOrder;
}

Rect SignLayer::boundsOf(const Node& sign) const {
    Rect bounds = sign.rect().empty() ? Rect{} : sign.canvasBounds();
    for (const Node* child : sign.children()) unite(*child, bounds);
    return bounds;
}

// A sign's pictures, without the signs that ride on it.
void SignLayer::unite(const Node& part, Rect& bounds) const {
    if (!part.isShown() || isSign(part)) return;
    const auto* text = dynamic_cast<const Text*>(&part);
    if (!part.rect().empty() && !(text && text->text().empty())) bounds = united(bounds, part.canvasBounds());
    for (const Node* child : part.children()) unite(*child, bounds);
}

void SignLayer::onLateUpdate(float seconds) {
    const Rect screen = node.parent()->canvasBounds();
    std::vector<Rect> placed;
    for (Node* sign : signs()) {
        pushInside(*sign, screen);
        const Rect bounds = boundsOf(*sign);
        // Below 0, the opacity counts the wait until a hidden sign may fade in; nothing draws such a node.
        if (std::ranges::any_of(placed, [&](const Rect& other) { return other.overlaps(bounds); })) {
            sign->opacity = -kClearSeconds / kFadeInSeconds;
            continue;
        }
        sign->opacity = std::min(1.f, sign->opacity + seconds / kFadeInSeconds);
        if (sign->opacity > 0) placed.push_back(bounds);
    }
}

// The push is kept apart from the sign's own place, so that the sign goes back there when it has room again.
void SignLayer::pushInside(Node& sign, const Rect& screen) const {
    sign.pose.offset = {};
    const Rect bounds = boundsOf(sign);
    if (bounds.empty()) return;
    const Vec2 push{pushAlong(bounds.min.x, bounds.max.x, screen.min.x, screen.max.x),
                    pushAlong(bounds.min.y, bounds.max.y, screen.min.y, screen.max.y)};
    if (push == Vec2{}) return;
    const Node& parent = *sign.parent();
    sign.pose.offset = parent.fromCanvas(bounds.center() + push) - parent.fromCanvas(bounds.center());
}
