// Where a node lies: anchors, transforms, layout and the walk that draws the tree.
#include "engine/Group.h"
#include "engine/Node.h"
#include "engine/Painter.h"

namespace {

// A cell of a group may draw this far outside its rectangle before it is skipped as out of sight.
constexpr float kCellOverhang = 120;

// The order must match the words that configure() lists for "fit", since the choice is made by
// place.
enum class Fit { None, Width, Height, Both };

}  // namespace

// Where the anchors coincide, `sizeDelta` is the size itself; where they differ, it is added to
// their share of the parent's size. Anchors 0 and 1 in a parent 400 wide with a delta of -40 give
// 360.
Vec2 Node::size() const {
    if (!_parent || anchorMin == anchorMax) return sizeDelta;
    return _parent->size() * (anchorMax - anchorMin) + sizeDelta;
}

// The inverse of size(). An axis whose anchors coincide subtracts a share of zero, so one formula
// serves both axes.
void Node::setSize(Vec2 newSize) {
    sizeDelta = _parent && anchorMin != anchorMax ? newSize - _parent->size() * (anchorMax - anchorMin) : newSize;
}

Vec2 Node::placeIn(const Rect& parentRect) const {
    return parentRect.min + parentRect.size() * (anchorMin + (anchorMax - anchorMin) * pivot) + position;
}

Vec2 Node::localPosition() const {
    return placeIn(parentRect());
}

// The pose is only added to the result, so it never reaches the stored position or
// localPosition().
Transform Node::transformIn(const Rect& parentRect) const {
    const Pose current = currentPose();
    return Transform::of(placeIn(parentRect) + current.offset, rotation + current.rotation, scale * current.scale);
}

Transform Node::canvasTransform() const {
    return _parent ? _parent->canvasTransform() * transformIn(_parent->rect()) : transformIn({});
}

void Node::layOut() {
    if (group && group->enabled) {
        group->arrange(*this);
        return;
    }
    // The node's size is settled before its children, whose stretched sizes derive from it, and
    // width before height, so that a height depending on the width is measured at the new one.
    if (fitsWidth) setWidth(contentSize().x);
    if (fitsHeight) setHeight(contentSize().y);
    for (const auto& child : _children) {
        if (child->_active) child->layOut();
    }
}

void Node::drawTree(Painter& painter, const Rect& parentRect) {
    const float alpha = opacity * pose.opacity;
    if (!isShown() || alpha <= 0) return;
    const Rect area = rectOfSize(parentRect.size() * (anchorMax - anchorMin) + sizeDelta);
    // The scale is passed again without the pose's share: the painter picks texture resolutions
    // from it, so a pose that swells the node does not prepare new textures.
    const Painter::Layer layer(painter, transformIn(parentRect), scale, alpha);
    // Skipping a cell skips its whole subtree. A cell with an empty area is still walked, since
    // its size says nothing about where its children draw.
    if (_parent && _parent->group && !area.empty() && !painter.isVisible(area.grown(kCellOverhang))) return;
    draw(painter, area);
    if (clips) {
        if (!painter.isVisible(area)) return;
        painter.clip(area);
    }
    for (const auto& child : _children) child->drawTree(painter, area);
}

void Node::configure(const Attributes& attributes) {
    name = attributes.text("name");
    tag = attributes.text("tag");
    _active = attributes.flag("active", true);
    scale = attributes.pair("scale", scale);
    rotation = attributes.number("rotation");
    opacity = attributes.number("opacity", 1);
    clips = attributes.flag("clip", clips);
    blocks = attributes.flag("blocks", blocks);
    maxStep = attributes.number("max-step");
    floats = attributes.flag("float");
    grow = attributes.number("grow");
    const Fit fit = attributes.choice("fit", {"none", "width", "height", "both"}, Fit::None);
    fitsWidth = fit == Fit::Width || fit == Fit::Both;
    fitsHeight = fit == Fit::Height || fit == Fit::Both;
    if (attributes.has("layout")) group = std::make_unique<Group>(attributes);
    // placeAlong() reads the fit flags, so they must be set by now.
    placeAlong(0, attributes);
    placeAlong(1, attributes);
}

// Both edges stretch the node, one edge pins it there, and none leaves it at its anchor.
void Node::placeAlong(int axis, const Attributes& attributes) {
    const bool horizontal = axis == 0;
    const char* lowName = horizontal ? "left" : "bottom";
    const char* highName = horizontal ? "right" : "top";
    const bool hasInset = attributes.has("inset");
    const bool hasLow = attributes.has(lowName) || hasInset;
    const bool hasHigh = attributes.has(highName) || hasInset;
    const Insets inset = attributes.insets("inset");
    const float low = attributes.number(lowName, horizontal ? inset.left : inset.bottom);
    const float high = attributes.number(highName, horizontal ? inset.right : inset.top);
    const float length = attributes.number(horizontal ? "w" : "h", naturalSize()[axis]);

    // A fitted node grows away from the edge that it is pinned to.
    if ((horizontal ? fitsWidth : fitsHeight) && hasLow != hasHigh) pivot[axis] = hasLow ? 0 : 1;
    // A given pivot overrides the one chosen for a fitted node.
    pivot[axis] = attributes.pair("pivot", pivot)[axis];
    position[axis] = attributes.number(horizontal ? "x" : "y");
    sizeDelta[axis] = length;
    anchorMin[axis] = anchorMax[axis] = attributes.pair("anchor", {0.5f, 0.5f})[axis];
    if (hasLow && hasHigh) {
        anchorMin[axis] = 0;
        anchorMax[axis] = 1;
        sizeDelta[axis] = -low - high;
        // Left 30 and right 10 at pivot 0.5 give a delta of -40 and a position of 10: in a parent
        // 400 wide, the node spans 30 to 390.
        position[axis] += std::lerp(low, -high, pivot[axis]);
    } else if (hasLow) {
        anchorMin[axis] = anchorMax[axis] = 0;
        // Left 20 and width 100 at pivot 0.5 put the pivot at 70 and the edge at 20. At pivot 0
        // the length drops out, so a later fit keeps the edge in place.
        position[axis] += low + length * pivot[axis];
    } else if (hasHigh) {
        anchorMin[axis] = anchorMax[axis] = 1;
        position[axis] -= high + length * (1 - pivot[axis]);
    }
}
