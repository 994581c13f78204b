#include "engine/Painter.h"

#include <SDL.h>

#include <bit>

#include "engine/Sprites.h"

namespace {

// Above this many screens' worth of pixels, the textures that have waited longest are dropped.
constexpr float kCachedScreens = 16;
constexpr int kMaxTextureSide = 4096;
// A sliced shape keeps a uniform band this many pixels wide between its corners, to be stretched.
constexpr int kBand = 4;
// A see-through fill of at least this many pixels is copied from a plain picture when drawing in software.
constexpr int kLeastCopiedFill = 64 * 64;

SDL_Rect snapped(const Rect& rect) {
    const auto round = [](float value) { return static_cast<int>(std::floor(std::clamp(value, -1e6f, 1e6f) + 0.5f)); };
    const int x = round(rect.min.x);
    const int y = round(rect.min.y);
    return {x, y, round(rect.max.x) - x, round(rect.max.y) - y};
}

int pixelsFor(float length) {
    return static_cast<int>(std::clamp<float>(length + 0.5f, 1, kMaxTextureSide));
}

SDL_Color toSdl(Color color) {
    const uint32_t packed = color.packed();
    return {Uint8(packed >> 16), Uint8(packed >> 8), Uint8(packed), Uint8(packed >> 24)};
}

uint64_t joined(uint32_t high, uint32_t low) {
    return uint64_t(high) << 32 | low;
}

}  // namespace

Painter::Layer::Layer(Painter& painter, const Transform& transform, Vec2 restingScale, float opacity)
    : _painter(painter), _outer(painter._state) {
    State& state = painter._state;
    state.transform = state.transform * transform;
    state.opacity *= std::min(opacity, 1.f);
    state.scale *= std::max(std::abs(restingScale.x), std::abs(restingScale.y));
}

Painter::Painter(SDL_Renderer* renderer) : _renderer(renderer) {
    SDL_RendererInfo info{};
    _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void Painter::beginFrame(const Transform& toScreen, Vec2 screenSize) {
    ++_frame;
    _screenScale = toScreen.xAxis.x;
    _state = {toScreen, {{}, screenSize}};
    _appliedClip = {};
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 22, 19, 31, 255);
    SDL_RenderClear(_renderer);
}

void Painter::endFrame() {
    SDL_RenderFlush(_renderer);
    evict();
}

void Painter::evict() {
    const float budget = kCachedScreens * _screenScale * _screenScale * 1080 * 1920;
    if (_cachedPixels <= budget) return;
    std::vector<decltype(_textures)::iterator> idle;
    for (auto entry = _textures.begin(); entry != _textures.end(); ++entry) {
        if (entry->second.lastFrame != _frame) idle.push_back(entry);
    }
    std::ranges::sort(idle, {}, [](const auto& entry) { return entry->second.lastFrame; });
    for (const auto& oldest : idle) {
        if (_cachedPixels <= budget) return;
        _cachedPixels -= static_cast<size_t>(oldest->second.texture.width) * oldest->second.texture.height;
        _textures.erase(oldest);
    }
}

void Painter::clip(const Rect& rect) {
    _state.clip = _state.clip.intersection(_state.transform.bounds(rect));
}

void Painter::applyClip() {
    if (_state.clip.min == _appliedClip.min && _state.clip.max == _appliedClip.max) return;
    _appliedClip = _state.clip;
    const SDL_Rect clip = snapped(_appliedClip);
    SDL_RenderSetClipRect(_renderer, &clip);
}

// Resolutions go in steps of the square root of two, so that a zoom does not prepare everything anew in every frame.
float Painter::pixelsPerUnit() const {
    if (_state.scale == 1) return _screenScale;
    return _screenScale * std::exp2(std::round(2 * std::log2(std::clamp(_state.scale, 0.25f, 4.f))) / 2);
}

Texture Painter::upload(const Bitmap& bitmap) {
    const bool opaque = bitmap.isOpaque();
    SDL_Texture* texture = SDL_CreateTexture(_renderer, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    if (!texture) return {};
    SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return {{texture, SDL_DestroyTexture}, bitmap.width, bitmap.height, opaque};
}

template <class Make>
const Texture& Painter::cached(const Key& key, Make make) {
    const auto [entry, isNew] = _textures.try_emplace(key);
    Texture& texture = entry->second.texture;
    if (isNew) {
        texture = upload(make());
        _cachedPixels += static_cast<size_t>(texture.width) * texture.height;
    }
    entry->second.lastFrame = _frame;
    return texture;
}

const Texture& Painter::textureOf(const Sprite& sprite, Vec2 size, SpriteFilter filter) {
    const float resolution = pixelsPerUnit();
    const int width = pixelsFor(size.x * resolution);
    const int height = pixelsFor(size.y * resolution);
    const int blur = static_cast<int>(std::ceil(filter.blur * resolution));
    return cached({std::bit_cast<uintptr_t>(&sprite), joined(width, height), joined(filter.grey, blur)}, [&] {
        Bitmap bitmap = sprite.pixelsAt(width, height);
        if (filter.grey) bitmap.turnGrey();
        return blur > 0 ? bitmap.blurred(blur) : bitmap;
    });
}

const Texture& Painter::textureOf(const Shape& shape, Vec2 size, Color color) {
    const float resolution = pixelsPerUnit();
    const int width = pixelsFor(size.x * resolution);
    const int height = pixelsFor(size.y * resolution);
    return shapeTexture(shape.inPixels(resolution, std::min(width, height)), width, height, color);
}

const Texture& Painter::shapeTexture(const Shape& shape, int width, int height, Color color) {
    const auto bits = [](float value) { return std::bit_cast<uint32_t>(value); };
    const auto optional = [](const std::optional<Color>& value) { return value ? value->packed() : 1; };
    const Key key{0,
                  joined(width, height),
                  joined(bits(shape.radius), bits(shape.border)),
                  joined(bits(shape.lip), bits(shape.gloss)),
                  joined(color.packed(), shape.borderColor.packed()),
                  joined(optional(shape.lipColor), optional(shape.gradient))};
    return cached(key, [&] { return shape.paint(width, height, color); });
}

void Painter::prepare(const Texture& texture, Color tint) {
    const SDL_Color color = toSdl(tint.faded(_state.opacity));
    const bool covers = texture.opaque && color.a == 255 && _state.transform.isAxisAligned();
    SDL_SetTextureColorMod(texture.handle.get(), color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture.handle.get(), color.a);
    SDL_SetTextureBlendMode(texture.handle.get(), covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    applyClip();
}

void Painter::copy(const Texture& texture, const Rect& source, const Rect& rect, Color tint) {
    if (!texture.handle || rect.empty() || source.empty() || !isVisible(rect)) return;
    prepare(texture, tint);
    const Transform& transform = _state.transform;
    const SDL_Rect from = snapped(source);
    if (transform.isAxisAligned() && transform.xAxis.x > 0 && transform.yAxis.y < 0) {
        SDL_Rect to = snapped(transform.bounds(rect));
        // A whole picture that misses its place only by rounding is copied as it is.
        if (from.w == texture.width && from.h == texture.height && std::abs(to.w - from.w) <= 1 &&
            std::abs(to.h - from.h) <= 1) {
            to.w = from.w;
            to.h = from.h;
        }
        SDL_RenderCopy(_renderer, texture.handle.get(), &from, &to);
        return;
    }
    const Vec2 size = rect.size() * Vec2{transform.xAxis.length(), transform.yAxis.length()};
    const SDL_Rect to = snapped(Rect::around(transform(rect.center()), size));
    if (to.w < 1 || to.h < 1) return;
    SDL_RenderCopyEx(_renderer, texture.handle.get(), &from, &to, transform.xAxis.angle(), nullptr,
                     transform.determinant() > 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void Painter::fill(const Rect& rect, Color color) {
    if (!isVisible(rect)) return;
    const SDL_Color paint = toSdl(color.faded(_state.opacity));
    if (paint.a == 0) return;
    const SDL_Rect area = snapped(_state.transform.bounds(rect));
    if (_software && paint.a < 255 && int64_t{area.w} * area.h >= kLeastCopiedFill) {
        return fillByCopy(_state.transform.bounds(rect), color.faded(_state.opacity).packed());
    }
    applyClip();
    SDL_SetRenderDrawBlendMode(_renderer, paint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, paint.r, paint.g, paint.b, paint.a);
    if (area.w > 0 && area.h > 0) SDL_RenderFillRect(_renderer, &area);
}

// SDL's software renderer blends a fill one pixel at a time, several times slower than it copies an opaque picture at
// a steady alpha. So a large see-through fill is copied, unscaled, from a plain picture of its colour.
void Painter::fillByCopy(const Rect& area, uint32_t argb) {
    const SDL_Rect visible = snapped(area.intersection(_state.clip));
    if (visible.w <= 0 || visible.h <= 0) return;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    const uint32_t rgb = argb & 0xFFFFFF;
    const Texture& plain =
        cached({1, joined(width, height), rgb}, [&] { return Bitmap(width, height, rgb | 0xFF000000); });
    if (!plain.handle) return;
    SDL_SetTextureColorMod(plain.handle.get(), 255, 255, 255);
    SDL_SetTextureAlphaMod(plain.handle.get(), static_cast<Uint8>(argb >> 24));
    SDL_SetTextureBlendMode(plain.handle.get(), SDL_BLENDMODE_BLEND);
    applyClip();
    const SDL_Rect from{0, 0, std::min(visible.w, plain.width), std::min(visible.h, plain.height)};
    const SDL_Rect to{visible.x, visible.y, from.w, from.h};
    SDL_RenderCopy(_renderer, plain.handle.get(), &from, &to);
}

void Painter::drawTexture(const Texture& texture, const Rect& rect, Color tint) {
    copy(texture, texture.whole(), rect, tint);
}

void Painter::drawSliced(const Texture& texture, const Insets& source, const Rect& rect, const Insets& target,
                         Color tint) {
    drawSlices(texture, source, rect, target, tint, nullptr);
}

void Painter::drawSlices(const Texture& texture, const Insets& source, const Rect& rect, const Insets& target,
                         Color tint, const Color* centerFill) {
    const Vec2 size = texture.whole().max;
    const float fromX[] = {0, source.left, size.x - source.right, size.x};
    const float fromY[] = {0, source.top, size.y - source.bottom, size.y};
    const float toX[] = {rect.min.x, rect.min.x + target.left, rect.max.x - target.right, rect.max.x};
    const float toY[] = {rect.max.y, rect.max.y - target.top, rect.min.y + target.bottom, rect.min.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect to{{toX[column], toY[row + 1]}, {toX[column + 1], toY[row]}};
            if (centerFill && row == 1 && column == 1) {
                fill(to, *centerFill);
            } else {
                copy(texture, {{fromX[column], fromY[row]}, {fromX[column + 1], fromY[row + 1]}}, to, tint);
            }
        }
    }
}

void Painter::drawRadial(const Texture& texture, const Rect& rect, float share, Color tint) {
    if (!texture.handle || !isVisible(rect)) return;
    prepare(texture, Color{});
    const SDL_Color color = toSdl(tint.faded(_state.opacity));
    const auto vertex = [&](Vec2 offset) {
        const Vec2 point = _state.transform(rect.center() + offset * rect.size() / 2);
        return SDL_Vertex{{point.x, point.y}, color, {(1 + offset.x) / 2, (1 - offset.y) / 2}};
    };
    const auto edge = [&](float degrees) {
        const Vec2 direction = Vec2::fromAngle(90 - degrees);
        return vertex(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    std::vector<SDL_Vertex> fan;
    for (float from = 0; from < share * 360; from += 45) {
        fan.insert(fan.end(), {vertex({}), edge(from), edge(std::min(from + 45, share * 360))});
    }
    SDL_RenderGeometry(_renderer, texture.handle.get(), fan.data(), static_cast<int>(fan.size()), nullptr, 0);
}

// Only the corners are painted; the stretch between them is one band, so a bar that grows needs no new texture.
void Painter::drawShape(const Shape& shape, const Rect& rect, Color color) {
    if (rect.empty() || !isVisible(rect) || (color.a <= 0 && shape.border <= 0 && !shape.gradient)) return;
    if (!_state.transform.isAxisAligned()) return drawTexture(textureOf(shape, rect.size(), color), rect, Color{});
    if (shape.isPlain()) return fill(rect, color);

    const float resolution = pixelsPerUnit();
    const int fullWidth = pixelsFor(rect.width() * resolution);
    const int fullHeight = pixelsFor(rect.height() * resolution);
    const Shape exact = shape.inPixels(resolution, std::min(fullWidth, fullHeight));
    const float corner = std::ceil(std::max(exact.radius * (exact.gloss > 0 ? 1.4f : 1), exact.border)) + 1;
    Insets source{corner, corner, corner + exact.lip, corner};
    const int width = std::min(fullWidth, static_cast<int>(2 * corner) + kBand);
    const int height =
        shape.variesWithHeight() ? fullHeight : std::min(fullHeight, static_cast<int>(2 * corner + exact.lip) + kBand);
    if (width == fullWidth) source.left = source.right = 0;
    if (height == fullHeight) source.top = source.bottom = 0;
    const Insets target{source.top / resolution, source.right / resolution, source.bottom / resolution,
                        source.left / resolution};
    const bool centerIsUniform = width < fullWidth && height < fullHeight;
    drawSlices(shapeTexture(exact, width, height, color), source, rect, target, Color{},
               centerIsUniform ? &color : nullptr);
}
