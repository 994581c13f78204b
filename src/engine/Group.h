// Lays a node's active children out in a row, a column or a grid, from the top left.
#pragma once

#include <vector>

#include "engine/Attributes.h"

class Node;

struct Group {
    enum class Kind { Row, Column, Grid };
    enum class Align { Start, Center, End, Stretch };

    explicit Group(const Attributes& attributes);

    Kind kind;
    Insets padding;
    Vec2 gap;
    Vec2 cell;    // the size of every child of a grid
    int columns;  // of a grid
    Align align;  // along a row or a column; across the rows of a grid
    Align cross;  // across a row or a column
    bool enabled = true;

    void arrange(Node& owner) const;

private:
    void arrangeLine(Node& owner, const std::vector<Node*>& items) const;
    void arrangeGrid(Node& owner, const std::vector<Node*>& items) const;
    void shareSpareRoom(const std::vector<Node*>& items, int axis, float room) const;
    Vec2 fitAround(Node& owner, Vec2 content) const;
    Vec2 roomIn(const Node& owner) const;
    void place(Node& item, Vec2 fromTopLeft) const;
};
