// Keeps the signs of a crowded scene whole and apart: the bubbles, price tags and "tap me" signs that ride on figures
// which walk through each other.
//
// Its layout names the kinds of sign, most important first (kinds="price offer wish"); a sign is a node whose tag is
// one of them. Every frame, once the scene (the node that the layer sits in) has moved and animated, it visits the
// shown signs kind by kind, each kind front to back. A sign that reaches past an edge of the screen is pushed back in;
// one that would still cover a sign visited before it is hidden at once, and fades back in when it is clear. So what
// matters more is never covered by what matters less, and nothing is cut by the screen's edge. The layer's node belongs
// after the scene's moving parts in the layout, so that it runs after them. A sign's own node is moved by nothing else
// (its pictures may be animated).
#pragma once

#include "engine/Component.h"

class SignLayer : public Component {
public:
    using Component::Component;

    // The shown signs of the scene, in the order in which they are placed.
    std::vector<Node*> signs() const;
    // Where a sign's pictures lie on the canvas, as it is drawn now.
    Rect boundsOf(const Node& sign) const;

private:
    void onLateUpdate(float seconds) override;
    bool isSign(const Node& candidate) const;
    void collect(const Node& parent, std::vector<std::vector<Node*>>& byKind) const;
    void unite(const Node& part, Rect& bounds) const;
    void pushInside(Node& sign, const Rect& screen) const;

    std::vector<std::string> _kinds = words(node.attributes().text("kinds"));

    static std::vector<std::string> words(const std::string& text);
};
