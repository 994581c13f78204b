/*
 * Sizes a node's children first and positions them second, because alignment needs the total
 * content and a fitted owner takes its size from it. Children that take part are pinned to the top
 * left corner, after which their sizeDelta serves as their size throughout. The group keeps no
 * result of its own: it writes straight into the nodes, and lays out floating children last, when
 * the owner's size is settled.
 */
#include "engine/Group.h"

#include "engine/Node.h"

namespace {

// Start and Stretch both give 0. Spare room may be negative: at -20, Center starts at -10 and the
// content sticks out equally at both ends.
float offsetFor(Group::Align align, float spare) {
    return align == Group::Align::Center ? spare / 2 : align == Group::Align::End ? spare : 0;
}

void pinToTopLeft(Node& item) {
    const Vec2 size = item.size();
    item.anchorMin = item.anchorMax = {0, 1};
    item.sizeDelta = size;
}

}  // namespace

// At least one column, since arrangeGrid divides by the number. The default of cross reads kind,
// so kind must stay declared before it.
Group::Group(const Attributes& attributes)
    : kind(attributes.choice("layout", {"row", "column", "grid"}, Kind::Row)),
      padding(attributes.insets("padding")),
      gap(attributes.pair("gap")),
      cell(attributes.pair("cell")),
      columns(std::max(1, attributes.integer("columns", 1))),
      align(attributes.choice("align", {"start", "center", "end"}, Align::Start)),
      cross(attributes.choice("cross", {"start", "center", "end", "stretch"},
                              kind == Kind::Column ? Align::Stretch : Align::Center)) {}

void Group::arrange(Node& owner) const {
    std::vector<Node*> items;
    items.reserve(owner._children.size());
    for (const auto& child : owner._children) {
        // A skipped child takes up neither room nor a gap.
        if (!child->_active || child->_destroyed || child->floats) continue;
        pinToTopLeft(*child);
        items.push_back(child.get());
    }
    kind == Kind::Grid ? arrangeGrid(owner, items) : arrangeLine(owner, items);
    for (const auto& child : owner._children) {
        if (child->_active && child->floats) child->layOut();
    }
}

void Group::arrangeLine(Node& owner, const std::vector<Node*>& items) const {
    // These index a Vec2, 0 for x and 1 for y, so one routine serves rows and columns.
    const int along = kind == Kind::Row ? 0 : 1;
    const int across = 1 - along;
    const Vec2 available = roomIn(owner);
    for (Node* item : items) {
        // The stretched size is set before layOut, and content is measured only after it. Growing
        // items wait for shareSpareRoom, which lays them out once their length is known.
        if (cross == Align::Stretch) item->sizeDelta[across] = available[across];
        if (item->grow <= 0) item->layOut();
    }
    shareSpareRoom(items, along, available[along]);

    Vec2 content;
    for (const Node* item : items) {
        content[along] += item->sizeDelta[along] + (item == items.front() ? 0 : gap[along]);
        content[across] = std::max(content[across], item->sizeDelta[across]);
    }
    const Vec2 room = fitAround(owner, content);
    Vec2 cursor;
    cursor[along] = offsetFor(align, room[along] - content[along]);
    for (Node* item : items) {
        cursor[across] = offsetFor(cross, room[across] - item->sizeDelta[across]);
        place(*item, cursor);
        cursor[along] += item->sizeDelta[along] + gap[along];
    }
}

void Group::shareSpareRoom(const std::vector<Node*>& items, int axis, float room) const {
    float shares = 0;
    // The loop takes off a gap for each item, one too many, so one is added first. With room 300,
    // gap 10, a fixed item of 100 and two that grow by 1 and 3, 180 is left and they get 45 and
    // 135.
    room += gap[axis];
    for (const Node* item : items) {
        shares += item->grow;
        room -= gap[axis] + (item->grow > 0 ? 0 : item->sizeDelta[axis]);
    }
    for (Node* item : items) {
        if (item->grow <= 0) continue;
        item->sizeDelta[axis] = std::max(0.f, room) * item->grow / shares;
        item->layOut();
    }
}

void Group::arrangeGrid(Node& owner, const std::vector<Node*>& items) const {
    const int count = static_cast<int>(items.size());
    // Rounds up: 7 items in 3 columns make 3 rows.
    const int rows = (count + columns - 1) / columns;
    const Vec2 pitch = cell + gap;
    // The last column and row have no gap after them: 3 cells of 100 with gap 10 are 320 wide.
    // Without items the height would be minus one gap, hence the floor of 0.
    const Vec2 content{pitch.x * columns - gap.x, std::max(0.f, pitch.y * rows - gap.y)};
    // fitAround also resizes the owner, so it must run even when the indent comes out as 0.
    const float indent = offsetFor(align, fitAround(owner, content).x - content.x);
    for (int i = 0; i < count; ++i) {
        items[i]->sizeDelta = cell;
        items[i]->layOut();
        place(*items[i], {indent + pitch.x * (i % columns), pitch.y * (i / columns)});
    }
}

// Gives a fitted owner the content's size, and returns the room inside its padding.
Vec2 Group::fitAround(Node& owner, Vec2 content) const {
    if (owner.fitsWidth) owner.setWidth(content.x + padding.left + padding.right);
    if (owner.fitsHeight) owner.setHeight(content.y + padding.top + padding.bottom);
    return roomIn(owner);
}

Vec2 Group::roomIn(const Node& owner) const {
    return owner.size() - Vec2{padding.left + padding.right, padding.top + padding.bottom};
}

void Group::place(Node& item, Vec2 fromTopLeft) const {
    // Offsets run down from the top left but y runs up, hence the minus signs, and the position is
    // that of the pivot. With padding 10, no offset and a 100x40 item with a central pivot, it is
    // (60, -30).
    item.position = {padding.left + fromTopLeft.x + item.sizeDelta.x * item.pivot.x,
                     -padding.top - fromTopLeft.y - item.sizeDelta.y * (1 - item.pivot.y)};
}
