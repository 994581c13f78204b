/*
 * Lays marked-up text out, paints it into a bitmap pixel by pixel and draws that as one texture.
 * The mark-up is parsed on first need; arrangeIn then wraps and shrinks it, compose stamps its
 * characters and icons, and draw uploads the result and keeps it until the layout, colour or
 * resolution changes. The parsed text holds one arrangement at a time, so measuring at another
 * width forgets the box last arranged for. The methods that read item places rely on arrangeIn
 * having run first.
 */
#include "engine/Text.h"

#include <limits>
#include <map>

#include "engine/Fonts.h"
#include "engine/Sprites.h"

namespace {

constexpr float kUnlimited = std::numeric_limits<float>::max();
constexpr float kShrinkStep = 0.94f;
// The baseline lies this many ems below the middle of a Chinese character.
constexpr float kBaseline = 0.38f;
constexpr float kIconSize = 1.05f;
constexpr size_t kMaxCachedIcons = 256;

int rounded(float value) {
    return static_cast<int>(std::lround(value));
}

// The pen is the glyph's origin on the baseline, and glyph.top counts upwards from it while rows
// count downwards. Coverage scales the paint's own opacity: 128 of 255 under a paint of opacity
// 128 gives 64.
void stamp(Bitmap& target, const Glyph& glyph, Vec2 pen, Color color) {
    const uint32_t paint = color.packed();
    const int left = rounded(pen.x) + glyph.left;
    const int top = rounded(pen.y) - glyph.top;
    const uint8_t* coverage = glyph.coverage.data();
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x, ++coverage) {
            if (*coverage)
                target.blend(left + x, top + y, (*coverage * (paint >> 24) / 255) << 24 | (paint & 0xFFFFFF));
        }
    }
}

// Scaled icons are kept by sprite and whole-pixel side. Clearing comes before the lookup, since it
// would leave the reference dangling afterwards. The longer side becomes `side`: a 200 by 100
// sprite at side 50 turns into 50 by 25.
void stamp(Bitmap& target, const Sprite& sprite, Vec2 center, float side) {
    static std::map<std::pair<const Sprite*, int>, Bitmap> icons;
    if (icons.size() > kMaxCachedIcons) icons.clear();
    Bitmap& icon = icons[{&sprite, rounded(side)}];
    if (icon.pixels.empty()) {
        const Vec2 size = sprite.size * (side / std::max(sprite.size.x, sprite.size.y));
        icon = sprite.pixelsAt(std::max(1, rounded(size.x)), std::max(1, rounded(size.y)));
    }
    const int left = rounded(center.x - icon.width / 2.f);
    const int top = rounded(center.y - icon.height / 2.f);
    for (int y = 0; y < icon.height; ++y) {
        for (int x = 0; x < icon.width; ++x) target.blend(left + x, top + y, icon.at(x, y));
    }
}

}  // namespace

void Text::configure(const Attributes& attributes) {
    _markup = attributes.text("text");
    _style.size = std::clamp(attributes.number("size", _style.size), 1.f, 400.f);
    _style.bold = attributes.flag("bold");
    _style.lineSpacing = attributes.number("line-spacing", _style.lineSpacing);
    for (const std::string& icon : attributes.words("icons")) _style.icons.push_back(attributes.toSprite(icon));
    _color = attributes.color("color");
    _outline = std::clamp(attributes.number("outline"), 0.f, 40.f);
    _outlineColor = attributes.color("outline-color", {0, 0, 0});
    // With a value of 1 the text never shrinks, because arrangeIn then stops after its first pass.
    _minShrink = std::clamp(attributes.number("shrink", _minShrink), 0.1f, 1.f);
    _wraps = attributes.flag("wrap", true);
    _align = attributes.choice("align", {"left", "center", "right"}, _align);
    _verticalAlign = attributes.choice("valign", {"top", "middle", "bottom"}, _verticalAlign);
    Node::configure(attributes);
}

// The picture needs no clearing here: without a remembered box, arrangeIn lays the text out again
// and drops it.
void Text::setText(std::string_view markup) {
    if (markup == _markup) return;
    _markup = markup;
    _rich.reset();
    _preferredWidth.reset();
    _preferredHeight.reset();
    _arrangedFor.reset();
}

void Text::setColor(Color color) {
    if (color == _color) return;
    _color = color;
    // Colour does not affect the layout, so only the picture has to be made again.
    _picture = {};
}

RichText& Text::parsed() {
    if (!_rich) _rich.emplace(_markup, _style);
    return *_rich;
}

std::string Text::plainText() {
    return parsed().plain();
}

float Text::preferredWidth() {
    if (!_preferredWidth) {
        _preferredWidth = parsed().arrange(kUnlimited).x;
        _arrangedFor.reset();
    }
    return *_preferredWidth;
}

float Text::preferredHeight() {
    // Before the node has a width, the height is that of unbroken lines.
    const float width = _wraps && !fitsWidth && size().x > 0 ? size().x : kUnlimited;
    if (!_preferredHeight || std::abs(_preferredHeight->x - width) > 0.01f) {
        _preferredHeight = {width, parsed().arrange(width).y};
        _arrangedFor.reset();
    }
    return _preferredHeight->y;
}

// A side of length 0 sets no limit. The spacing above the first line and below the last may stick out of the box.
void Text::arrangeIn(Vec2 box) {
    // The same box keeps both layout and picture, so an unchanged text costs almost nothing per
    // frame.
    if (_arrangedFor && distance(*_arrangedFor, box) < 0.01f) return;
    _arrangedFor = box;
    _picture = {};
    const float leading = _style.size * (_style.lineSpacing - 1);
    for (_shrink = 1;; _shrink *= kShrinkStep) {
        // The text is arranged at full size and scaled down later, so the wrapping width grows as
        // the text shrinks: a box 100 wide at shrink 0.5 wraps at about 200. The small surplus
        // absorbs rounding.
        _block = parsed().arrange(_wraps && box.x > 0 ? box.x / _shrink + 0.02f : kUnlimited);
        const bool fits = (box.x <= 0 || _block.x * _shrink <= box.x + 0.5f) &&
                          (box.y <= 0 || (_block.y - leading) * _shrink <= box.y + 0.5f);
        // Stops before a step would pass the limit, even if the text still sticks out. With a
        // limit of 0.5 the last try is 0.94 to the 11th power, about 0.506.
        if (fits || _shrink * kShrinkStep < _minShrink) return;
    }
}

Rect Text::blockIn(const Rect& rect) const {
    const Vec2 size = _block * _shrink;
    // Start, Center and End give 0, 0.5 and 1 across. Upwards is positive here, so the vertical
    // share is reversed and Start puts the block at the top.
    const Vec2 share{static_cast<int>(_align) / 2.f, 1 - static_cast<int>(_verticalAlign) / 2.f};
    const Vec2 corner = rect.min + (rect.size() - size) * share;
    return {corner, corner + size};
}

Vec2 Text::placeOf(const RichText::Item& item) const {
    // Items are placed as if aligned left; the line's free space is shared out here. A line of 60
    // in a block of 100 moves by 20 when centred, by 40 at the end.
    return item.place + Vec2{(_block.x - _rich->lineWidths()[item.line]) * static_cast<int>(_align) / 2, 0};
}

Rect Text::renderedRect() {
    arrangeIn(size());
    return blockIn(rect());
}

std::string Text::linkAt(Vec2 canvasPoint) {
    const Rect block = renderedRect();
    const Vec2 local = fromCanvas(canvasPoint);
    // Into the items' own coordinates: from the block's top left, downwards, and at full size,
    // hence the division by the shrink.
    const Vec2 point = Vec2{local.x - block.min.x, block.max.y - local.y} / _shrink;
    for (const RichText::Item& item : _rich->items()) {
        const Rect cell = Rect::around(placeOf(item) + Vec2{item.advance / 2, 0}, {item.advance, item.size * 1.5f});
        if (item.link >= 0 && cell.contains(point)) return _rich->link(item.link);
    }
    return {};
}

// All the outlines go down first, so that none covers a neighbouring character.
Bitmap Text::compose(float pixelsPerUnit, int margin) const {
    const float pixels = pixelsPerUnit * _shrink;
    // A thin outline still gets one whole pixel at low resolutions.
    const int outline = _outline > 0 ? std::max(1, rounded(_outline * pixels)) : 0;
    Bitmap picture(rounded(_block.x * pixels) + 2 * margin, rounded(_block.y * pixels) + 2 * margin,
                   (outline > 0 ? _outlineColor : _color).faded(0).packed());
    for (const bool isOutline : {true, false}) {
        if (isOutline && outline == 0) continue;
        for (const RichText::Item& item : _rich->items()) {
            const Vec2 middle = (placeOf(item) + Vec2{item.advance / 2, 0}) * pixels + Vec2{1, 1} * margin;
            if (item.sprite) {
                if (!isOutline) stamp(picture, *item.sprite, middle, item.size * kIconSize * pixels);
            } else if (item.character > ' ') {
                const int pixelSize = std::max(1, rounded(item.size * pixels));
                // The pen goes half a glyph left of the cell's middle and down to the baseline,
                // 7.6 units for a size of 20. A colour from the mark-up wins over the node's.
                stamp(picture, Fonts::glyph(item.character, pixelSize, item.bold, isOutline ? outline : 0),
                      middle + Vec2{-item.glyphWidth / 2, item.size * kBaseline} * pixels,
                      isOutline ? _outlineColor : item.color.value_or(_color));
            }
        }
    }
    return picture;
}

void Text::draw(Painter& painter, const Rect& rect) {
    // An empty box is not tested for visibility, since text without limits still spreads out from
    // it.
    if (_markup.empty() || (!rect.empty() && !painter.isVisible(rect.grown(_style.size)))) return;
    arrangeIn(rect.size());
    const float resolution = painter.pixelsPerUnit();
    // Room for outlines and for glyphs that overhang the block: outline 2, size 20 and resolution
    // 2 give 9 pixels.
    const int margin = rounded((_outline + _style.size * 0.1f) * resolution) + 1;
    if (!_picture.handle || resolution != _pictureResolution) {
        _picture = painter.upload(compose(resolution, margin));
        _pictureResolution = resolution;
    }
    // The margin is equal on all sides, so the picture shares the block's centre. Dividing by the
    // resolution maps each of its pixels to one on the screen.
    painter.drawTexture(_picture, Rect::around(blockIn(rect).center(), _picture.whole().max / resolution), Color{});
}
