/*
 * Draws a node as a sprite or a shape, whole or filled in part. The paint method drops what cannot
 * be seen and then picks one of the two routes. Straight fills cut a rectangle down, while radial
 * ones go through the painter's drawRadial. Touch tests and sprite drawing take the picture's
 * place from the same spriteRect, so a finger meets the picture where it is seen.
 */
#include "engine/Image.h"

#include "engine/Painter.h"
#include "engine/Sprites.h"

bool Image::setSprite(std::string_view spriteName) {
    // The same name again costs no lookup.
    if (sprite && sprite->name == spriteName) return true;
    const Sprite* found = Sprites::find(spriteName);
    if (found) sprite = found;
    return found != nullptr;
}

void Image::configure(const Attributes& attributes) {
    sprite = attributes.sprite("sprite");
    _hasShape = attributes.has("color") && !attributes.has("sprite");
    color = attributes.color("color");
    // Without their attributes, mode, slice, fill direction, lip colour and gradient keep their
    // earlier values, while the fill amount goes back to 1.
    mode = attributes.choice("mode", {"contain", "cover", "stretch", "tile"}, mode);
    if (attributes.has("slice")) slice = attributes.insets("slice");
    fillDirection = attributes.choice("fill", {"right", "left", "up", "down", "radial"}, fillDirection);
    fillAmount = attributes.number("amount", 1);
    grey = attributes.flag("grey");
    blur = attributes.number("blur");
    shape.radius = attributes.number("radius");
    shape.border = attributes.number("border");
    shape.lip = attributes.number("lip");
    shape.gloss = attributes.number("gloss");
    shape.borderColor = attributes.color("border-color");
    if (attributes.has("lip-color")) shape.lipColor = attributes.color("lip-color");
    if (attributes.has("gradient")) shape.gradient = attributes.color("gradient");
    Node::configure(attributes);
}

Vec2 Image::naturalSize() const {
    return sprite ? sprite->size : Vec2{};
}

bool Image::covers(Vec2 point) const {
    if (!Node::covers(point)) return false;
    if (!sprite || alphaHitThreshold <= 0) return true;
    const Rect area = spriteRect(rect());
    // Turns the point into a share of the drawn area: x 150 in an area 200 wide from 100 is 0.25.
    // In the margins around a contained sprite the share falls outside 0 to 1.
    return sprite->alphaAt((point - area.min) * Vec2{1 / area.width(), 1 / area.height()}) >= alphaHitThreshold;
}

Rect Image::spriteRect(const Rect& rect) const {
    if (slice || mode == Mode::Stretch || mode == Mode::Tile) return rect;
    // A 100x50 sprite in a 200x200 rect has ratios 2 and 4: Contain draws it 200x100, Cover
    // 400x200, which overhangs and is clipped later. The braces matter, since minmax of two plain
    // arguments would return references to dead temporaries. There must be a sprite by this point.
    const auto [smaller, larger] = std::minmax({rect.width() / sprite->size.x, rect.height() / sprite->size.y});
    return Rect::around(rect.center(), sprite->size * (mode == Mode::Cover ? larger : smaller));
}

Rect Image::filledPart(Rect rect) const {
    // At 0.25 a rect 200 wide misses 150, so Right keeps the leftmost 50. Amounts above 1 count as
    // 1, and Radial leaves the rect whole.
    const Vec2 missing = rect.size() * (1 - std::min(fillAmount, 1.f));
    if (fillDirection == Fill::Right) rect.max.x -= missing.x;
    if (fillDirection == Fill::Left) rect.min.x += missing.x;
    if (fillDirection == Fill::Up) rect.max.y -= missing.y;
    if (fillDirection == Fill::Down) rect.min.y += missing.y;
    return rect;
}

void Image::paint(Painter& painter, const Rect& rect, Color shade, bool inGrey) const {
    // Written as a negation so that a NaN amount draws nothing too.
    if (!(fillAmount > 0) || rect.empty() || !painter.isVisible(rect)) return;
    if (sprite) return paintSprite(painter, rect, shade, inGrey);
    // Only shapes get here; a sprite is turned grey through its texture. The sum is worked out
    // before any channel is written, so pure red gives 0.3 in all three.
    if (inGrey) shade.r = shade.g = shade.b = shade.r * 0.3f + shade.g * 0.59f + shade.b * 0.11f;
    if (_hasShape) paintShape(painter, rect, shade);
}

// A partly filled bar is a shorter bar, so its end stays round.
void Image::paintShape(Painter& painter, const Rect& rect, Color shade) const {
    if (fillAmount < 1 && fillDirection == Fill::Radial) {
        // The shade is already in the texture, so drawRadial gets a default colour and not the
        // shade a second time.
        painter.drawRadial(painter.textureOf(shape, rect.size(), shade), rect, fillAmount, Color{});
    } else {
        painter.drawShape(shape, filledPart(rect), shade);
    }
}

void Image::paintSprite(Painter& painter, const Rect& rect, Color shade, bool inGrey) const {
    const Rect area = spriteRect(rect);
    const bool keepsSize = slice || mode == Mode::Tile;
    // Slices and tiles are measured from the sprite's own size; other modes ask for a texture of
    // the size drawn.
    const Texture& texture = painter.textureOf(*sprite, keepsSize ? sprite->size : area.size(), {inGrey, blur});
    if (fillAmount < 1 && fillDirection == Fill::Radial) return painter.drawRadial(texture, area, fillAmount, shade);

    // The layer needs a name: a temporary would end on this line, before anything is drawn.
    const Painter::Layer layer(painter, {}, {1, 1}, 1);
    // The fill is a share of what shows, not of the overhang: a Cover picture 400 wide in a rect
    // of 200 keeps 100 at half. The clip also trims tiles that stick out.
    if (fillAmount < 1 || mode == Mode::Cover || mode == Mode::Tile) painter.clip(filledPart(rect.intersection(area)));
    if (slice) {
        // Texture pixels per unit of the sprite: a texture 100 wide for a sprite of 50 gives 2, so
        // a slice of 8 units is 16 pixels.
        const float pixels = texture.width / sprite->size.x;
        const Insets source{slice->top * pixels, slice->right * pixels, slice->bottom * pixels, slice->left * pixels};
        painter.drawSliced(texture, source, area, *slice, shade);
    } else if (mode == Mode::Tile) {
        // Tiles are a whole number of pixels apart, so no seam opens between them.
        const Vec2 tile = texture.whole().max / painter.pixelsPerUnit();
        // Rows go down from the top, so top shrinks. A tile of no height would never end the loop,
        // hence the test.
        for (float top = area.max.y; top > area.min.y && tile.y > 0; top -= tile.y) {
            for (float left = area.min.x; left < area.max.x; left += tile.x) {
                painter.drawTexture(texture, {{left, top - tile.y}, {left + tile.x, top}}, shade);
            }
        }
    } else {
        painter.drawTexture(texture, area, shade);
    }
}
