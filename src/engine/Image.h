// A node that shows a sprite or, without one, a coloured shape.
#pragma once

#include <optional>

#include "engine/Node.h"
#include "engine/Shape.h"

class Image : public Node {
public:
    enum class Mode { Contain, Cover, Stretch, Tile };
    // Which way the visible part grows.
    enum class Fill { Right, Left, Up, Down, Radial };

    const Sprite* sprite = nullptr;
    Color color;  // the sprite's tint, or the shape's colour
    Shape shape;
    Mode mode = Mode::Contain;
    std::optional<Insets> slice;  // the sprite's corners, which are not stretched
    Fill fillDirection = Fill::Right;
    float fillAmount = 1;
    bool grey = false;
    float blur = 0;
    // Fingers pass through the parts of the sprite that are less opaque than this.
    float alphaHitThreshold = 0;

    // False, with the picture left as it was, when there is no such sprite.
    bool setSprite(std::string_view spriteName);
    void setNativeSize() { setSize(naturalSize()); }

    void configure(const Attributes& attributes) override;

protected:
    void draw(Painter& painter, const Rect& rect) override { paint(painter, rect, color, grey); }
    Vec2 naturalSize() const override;
    bool covers(Vec2 point) const override;
    void paint(Painter& painter, const Rect& rect, Color shade, bool inGrey) const;

private:
    void paintShape(Painter& painter, const Rect& rect, Color shade) const;
    void paintSprite(Painter& painter, const Rect& rect, Color shade, bool inGrey) const;
    Rect spriteRect(const Rect& rect) const;
    Rect filledPart(Rect rect) const;

    // An image that is waiting for its sprite shows nothing, not a white box.
    bool _hasShape = false;
};
