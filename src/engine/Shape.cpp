/*
 * Paints a rounded rectangle pixel by pixel, with soft edges that come from `coverage`. `paint`
 * takes the shape's lengths as pixels, so `inPixels` has to convert them first. Each pixel starts
 * as the body colour and passes through gloss, border and lip before the outline fades it.
 */
#include "engine/Shape.h"

#include "engine/Geometry.h"

namespace {

// How much of the pixel at the point lies inside a rounded rectangle.
float coverage(Vec2 point, const Rect& rect, float radius) {
    radius = std::clamp(radius, 0.f, std::max(0.f, std::min(rect.width(), rect.height()) / 2));
    const Vec2 offset = point - rect.center();
    const Vec2 beyond = Vec2{std::abs(offset.x), std::abs(offset.y)} - rect.size() / 2 + Vec2{radius, radius};
    const float outside = Vec2{std::max(beyond.x, 0.f), std::max(beyond.y, 0.f)}.length();
    // The bracket is the signed distance to the outline, negative inside. A pixel centre on the
    // outline gets 0.5, one 0.25 outside gets 0.25, and from half a pixel on either side the
    // result is 0 or 1.
    return std::clamp(0.5f - (outside + std::min(std::max(beyond.x, beyond.y), 0.f) - radius), 0.f, 1.f);
}

Color deepened(Color color) {
    const auto deepen = [](float channel) { return std::pow(channel, 1.7f) * 0.84f; };
    return {deepen(color.r), deepen(color.g), deepen(color.b), color.a};
}

// Mixes by how much each colour shows, so that a clear colour lends no tint.
Color crossFade(Color from, Color to, float share) {
    const float alpha = std::lerp(from.a, to.a, share);
    // Fading opaque red halfway to a clear colour gives alpha 0.5 and a weight of 0, so it stays
    // pure red. Two clear colours would divide by zero, hence the plain share.
    Color mixed = from.mixed(to, alpha > 0 ? to.a * share / alpha : share);
    mixed.a = alpha;
    return mixed;
}

}  // namespace

Shape Shape::inPixels(float pixelsPerUnit, int shorterSide) const {
    // A length above zero keeps at least one pixel, so a thin border does not vanish on a small
    // screen.
    const auto pixels = [&](float units) { return units > 0 ? std::max(1.f, std::round(units * pixelsPerUnit)) : 0; };
    Shape shape = *this;
    shape.radius = std::min(pixels(radius), shorterSide / 2.f);
    shape.border = pixels(border);
    shape.lip = pixels(lip);
    return shape;
}

Bitmap Shape::paint(int width, int height, Color color) const {
    const Rect whole{{}, {static_cast<float>(width), static_cast<float>(height)}};
    const Rect face{{}, {whole.max.x, whole.max.y - lip}};
    const float margin = std::max(2.f, radius * 0.4f);
    const Rect highlight{{margin, margin * 0.6f}, {face.max.x - margin, face.max.y * 0.4f}};
    const Color underside = lipColor.value_or(deepened(gradient.value_or(color)));

    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        const Color body = gradient ? crossFade(color, *gradient, std::min(1.f, (y + 0.5f) / face.max.y)) : color;
        for (int x = 0; x < width; ++x) {
            const Vec2 point{x + 0.5f, y + 0.5f};
            Color pixel = body;
            if (gloss > 0) pixel = crossFade(pixel, Color{}, gloss * coverage(point, highlight, radius));
            if (border > 0)
                pixel = crossFade(borderColor, pixel, coverage(point, face.grown(-border), radius - border));
            // Comes after the border, so that the band below the face covers the border there.
            if (lip > 0) pixel = crossFade(underside, pixel, coverage(point, face, radius));
            bitmap.at(x, y) = pixel.faded(coverage(point, whole, radius)).packed();
        }
    }
    return bitmap;
}
