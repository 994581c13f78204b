// A node that shows rich text. The text wraps at the node's width and shrinks until it fits its height. Its picture is
// put together from cached glyphs when it changes and is in sight, at the resolution of the screen.
#pragma once

#include "engine/Node.h"
#include "engine/Painter.h"
#include "engine/RichText.h"

class Text : public Node {
public:
    const std::string& text() const { return _markup; }
    void setText(std::string_view markup);
    Color color() const { return _color; }
    void setColor(Color color);

    // The text without its mark-up.
    std::string plainText();
    // At full size: on unbroken lines, and when wrapped at the node's width.
    float preferredWidth();
    float preferredHeight();
    // Where the text really is in the node's space, after wrapping, shrinking and alignment.
    Rect renderedRect();
    // The identifier of the link under a canvas point; empty when there is none.
    std::string linkAt(Vec2 canvasPoint);

    void configure(const Attributes& attributes) override;

protected:
    void draw(Painter& painter, const Rect& rect) override;
    Vec2 contentSize() override { return {fitsWidth ? preferredWidth() : size().x, preferredHeight()}; }
    Vec2 naturalSize() const override { return {0, _style.size * _style.lineSpacing}; }
    void onHidden() override { _picture = {}; }

private:
    enum class Align { Start, Center, End };

    RichText& parsed();
    void arrangeIn(Vec2 box);
    Rect blockIn(const Rect& rect) const;
    Vec2 placeOf(const RichText::Item& item) const;
    Bitmap compose(float pixelsPerUnit, int margin) const;

    std::string _markup;
    TextStyle _style;
    Color _color;
    Color _outlineColor;
    float _outline = 0;
    float _minShrink = 0.5f;
    bool _wraps = true;
    Align _align = Align::Center;
    Align _verticalAlign = Align::Center;

    std::optional<RichText> _rich;
    std::optional<float> _preferredWidth;
    std::optional<Vec2> _preferredHeight;  // the width that it was measured for, and the height
    std::optional<Vec2> _arrangedFor;
    Vec2 _block;  // before shrinking
    float _shrink = 1;
    Texture _picture;
    float _pictureResolution = 0;
};
