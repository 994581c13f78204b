#include "engine/Painter.h"

#include <SDL.h>

#include <bit>

#include "engine/Sprites.h"
#include "engine/Stretching.h"
#include "engine/Turning.h"

namespace {

// Above this many screens' worth of pixels, the textures that have waited longest are dropped.
constexpr float kCachedScreens = 16;
constexpr int kMaxTextureSide = 4096;
// A sliced shape keeps a uniform band this many pixels wide between its corners, to be stretched.
constexpr int kBand = 4;
// A see-through fill of at least this many pixels is copied from a plain picture when drawing in software.
constexpr int kLeastCopiedFill = 64 * 64;
// Stretched pictures are kept for this many frames after the last that drew them, as long as they come to no more than
// this many whole pictures of the output.
constexpr int kStretchedFrames = 60;
constexpr int64_t kStretchedOutputs = 2;
// What shows where nothing is drawn.
constexpr SDL_Color kBackdrop{22, 19, 31, 255};

SDL_Rect snapped(const Rect& rect) {
    // The floor of value + 0.5 in whole numbers, which the clamp keeps exact and within range.
    const auto round = [](float value) {
        const float shifted = std::clamp(value, -1e6f, 1e6f) + 0.5f;
        const int truncated = static_cast<int>(shifted);
        return truncated - (shifted < static_cast<float>(truncated));
    };
    const int x = round(rect.min.x);
    const int y = round(rect.min.y);
    return {x, y, round(rect.max.x) - x, round(rect.max.y) - y};
}

int pixelsFor(float length) {
    return static_cast<int>(std::clamp<float>(length + 0.5f, 1, kMaxTextureSide));
}

SDL_Color unpacked(uint32_t packed) {
    return {Uint8(packed >> 16), Uint8(packed >> 8), Uint8(packed), Uint8(packed >> 24)};
}

SDL_Color toSdl(Color color) {
    return unpacked(color.packed());
}

PixelRect toPixels(const SDL_Rect& rect) {
    return {rect.x, rect.y, rect.w, rect.h};
}

SDL_Rect toSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.w, rect.h};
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
    const PixelRect screen = toPixels(snapped(_state.clip));
    if (!(screen == _screenRect)) _whole = true;
    _screenRect = screen;
    _drawing.clear();
    if (_software) {
        SDL_GetRendererOutputSize(_renderer, &_output.w, &_output.h);
        return;
    }
    _issuedClip.reset();
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
    SDL_RenderClear(_renderer);
}

bool Painter::endFrame() {
    const bool changed = !_software || (redraw(), !_redrawn.empty());
    SDL_RenderFlush(_renderer);
    if (_software) std::swap(_shown, _drawing);
    for (auto entry = _turned.begin(); entry != _turned.end();) {
        if (entry->second.lastFrame == _frame) {
            ++entry;
            continue;
        }
        _turning.giveBack(std::move(entry->second.texture));
        entry = _turned.erase(entry);
    }
    _turning.nextFrame();
    dropStretched();
    evict();
    return changed;
}

// Each changed part is drawn from the backdrop up, with every call that reaches into it. A call that sets every pixel
// of its reach, without blending, hides what lies beneath it: calls that span the part's width, such as a backdrop or
// the bands of a scrolling one, hide whatever lies wholly within their rows, the backdrop too.
void Painter::redraw() {
    _redrawn = _whole ? std::vector{_screenRect} : changedAreas(_shown, _drawing, _screenRect);
    _whole = false;
    for (const PixelRect& area : _redrawn) {
        const Rows covered = hideCovered(area);
        setClip(area);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
        covered.eachGap(area.y, area.y + area.h, [&](int top, int bottom) {
            const SDL_Rect gap{area.x, top, area.w, bottom - top};
            SDL_RenderFillRect(_renderer, &gap);
        });
        for (size_t index = 0; index < _drawing.size(); ++index) {
            if (!_hidden[index])
                issue(_drawing[index], _drawing[index].clip.intersection(area), _drawing, _drawing.texture(index));
        }
    }
}

// From the top call down: marks in `_hidden` the calls that miss the area or lie within rows set by calls above them,
// and gives the rows that are set whole.
Painter::Rows Painter::hideCovered(const PixelRect& area) {
    Rows covered;
    _hidden.assign(_drawing.size(), true);
    for (size_t index = _drawing.size(); index-- > 0;) {
        const PixelRect reach = _drawing.reach(index).intersection(area);
        if (reach.empty() || covered.hold(reach.y, reach.y + reach.h)) continue;
        _hidden[index] = false;
        if (reach.x == area.x && reach.w == area.w && setsEveryPixel(index)) covered.add(reach.y, reach.y + reach.h);
    }
    return covered;
}

bool Painter::setsEveryPixel(size_t index) const {
    const DrawCall& call = _drawing[index];
    if (call.blends || !_drawing.cutsCleanly(index)) return false;
    return call.kind == DrawCall::Kind::Fill || withinTexture(call);
}

void Painter::Rows::add(int top, int bottom) {
    auto next = std::ranges::find_if(_spans, [&](const auto& span) { return span.second >= top; });
    while (next != _spans.end() && next->first <= bottom) {
        top = std::min(top, next->first);
        bottom = std::max(bottom, next->second);
        next = _spans.erase(next);
    }
    _spans.insert(next, {top, bottom});
}

bool Painter::Rows::hold(int top, int bottom) const {
    return std::ranges::any_of(_spans, [&](const auto& span) { return span.first <= top && bottom <= span.second; });
}

// SDL shrinks a copy whose source reaches past its texture, which then leaves part of the target as it was.
bool Painter::withinTexture(const DrawCall& call) {
    int width = 0, height = 0;
    if (SDL_QueryTexture(call.texture, nullptr, nullptr, &width, &height) != 0) return false;
    return PixelRect{0, 0, width, height}.contains(call.from);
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
        _cachedPixels -= footprint(oldest->second.texture);
        _textures.erase(oldest);
    }
}

void Painter::clip(const Rect& rect) {
    _state.clip = _state.clip.intersection(_state.transform.bounds(rect));
}

void Painter::setClip(const PixelRect& clip) {
    if (_issuedClip == clip) return;
    _issuedClip = clip;
    const SDL_Rect rect = toSdl(clip);
    SDL_RenderSetClipRect(_renderer, &rect);
}

// In software the call waits for the end of the frame; with a graphics device it is drawn now.
void Painter::record(const DrawCall& call, const Texture* texture) {
    if (!_software) return issue(call, call.clip, _drawing);
    _drawing.add(call, texture ? texture->handle : nullptr);
}

// The part of the target inside the clip, drawn from the matching part of the source along the side that is not
// stretched, and from the whole run along the other.
void Painter::cutToClip(const DrawCall& call, const PixelRect& clip, SDL_Rect& from, SDL_Rect& to) {
    const PixelRect cut = call.to.intersection(clip);
    if (call.from.w == call.to.w) {
        from.x += cut.x - call.to.x;
        from.w = cut.w;
    }
    if (call.from.h == call.to.h) {
        from.y += cut.y - call.to.y;
        from.h = cut.h;
    }
    to = toSdl(cut);
}

void Painter::issue(const DrawCall& call, const PixelRect& clip, const DrawList& list,
                    const std::shared_ptr<SDL_Texture>& source) {
    setClip(clip);
    const SDL_Color color = unpacked(call.color);
    const SDL_BlendMode blend = call.blends ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    SDL_Rect from = toSdl(call.from), to = toSdl(call.to);
    if (call.kind == DrawCall::Kind::Copy && stretchedCopy(call, from, to, clip, source)) return;
    if (call.stretchesEvenly) cutToClip(call, clip, from, to);
    if (call.kind == DrawCall::Kind::Fill) {
        SDL_SetRenderDrawBlendMode(_renderer, blend);
        SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(_renderer, &to);
        return;
    }
    SDL_SetTextureColorMod(call.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(call.texture, color.a);
    SDL_SetTextureBlendMode(call.texture, blend);
    switch (call.kind) {
        case DrawCall::Kind::Copy: SDL_RenderCopy(_renderer, call.texture, &from, &to); break;
        case DrawCall::Kind::Turned:
            if (turnedCopy(call, clip)) break;
            SDL_RenderCopyEx(_renderer, call.texture, &from, &to, call.angle, nullptr,
                             call.flipped ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
            break;
        case DrawCall::Kind::Mesh: {
            std::vector<SDL_Vertex> vertices;
            vertices.reserve(call.points);
            for (const MeshPoint* point = list.points(call); point != list.points(call) + call.points; ++point) {
                vertices.push_back({{point->x, point->y}, unpacked(point->color), {point->u, point->v}});
            }
            SDL_RenderGeometry(_renderer, call.texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
            break;
        }
        case DrawCall::Kind::Fill: break;
    }
}

bool Painter::turns() const {
    const Transform& transform = _state.transform;
    return !(transform.isAxisAligned() && transform.xAxis.x > 0 && transform.yAxis.y < 0);
}

// In software, SDL turns the whole picture on every draw, even where the clip hides it. So a picture that is mostly in
// sight is turned whole, and kept for as long as every frame draws it at the same size and angle, so that one that only
// moves is turned once; one mostly hidden is turned only where it shows.
bool Painter::turnedCopy(const DrawCall& call, const PixelRect& clip) {
    if (!_software || !call.pixels || !canTurn(call)) return false;
    const TurnedKey key{call.pixels, call.from.x, call.from.y, call.from.w, call.from.h,
                        call.to.w,   call.to.h,   call.angle,  call.flipped};
    const PixelRect box = *turnedBox(call.to, call.angle);
    auto found = _turned.find(key);
    if (found == _turned.end()) {
        if (box.intersection(clip).area() * 2 < box.area())
            return drawTurnedCall(_renderer, *call.pixels, call, clip, _turning);
        std::shared_ptr<SDL_Texture> texture = turnedTexture(_renderer, *call.pixels, call, box, _turning);
        if (!texture) return false;
        found = _turned.emplace(key, Turned{std::move(texture)}).first;
    }
    found->second.lastFrame = _frame;
    drawTurned(_renderer, found->second.texture.get(), call, box);
    return true;
}

// SDL's software renderer stretches a scaled copy into a new picture on every draw. Where that picture is the whole
// stretch, it is kept, so that a figure that only moves is stretched once, and laid down as SDL lays down its own.
// A run of equal pixels stretches to equal pixels wherever it is cut, so its whole stretch is kept too and laid down
// under any clip: a changed part that moves across a bar would otherwise make a new stretch in every frame.
bool Painter::stretchedCopy(const DrawCall& call, const SDL_Rect& from, const SDL_Rect& to, const PixelRect& clip,
                            const std::shared_ptr<SDL_Texture>& source) {
    const PixelRect target = toPixels(to);
    if (!_software || !source ||
        !stretchesWhole(call.texture, toPixels(from), target, call.stretchesEvenly ? target : clip, _output))
        return false;
    const StretchedKey key{call.texture, from.x, from.y, from.w, from.h, to.w, to.h};
    auto found = _stretched.find(key);
    if (found == _stretched.end()) {
        const int64_t pixels = int64_t{to.w} * to.h;
        if (_stretchedPixels + pixels > kStretchedOutputs * _output.area()) return false;
        std::shared_ptr<SDL_Texture> texture = stretched(_renderer, call.texture, toPixels(from), to.w, to.h);
        if (!texture) return false;
        found = _stretched.emplace(key, Stretched{source, std::move(texture)}).first;
        _stretchedPixels += pixels;
    }
    found->second.lastFrame = _frame;
    drawStretched(_renderer, found->second.texture.get(), call.color, call.blends, toPixels(to));
    return true;
}

void Painter::dropStretched() {
    std::erase_if(_stretched, [&](const auto& entry) {
        if (_frame - entry.second.lastFrame <= kStretchedFrames) return false;
        _stretchedPixels -= int64_t{std::get<5>(entry.first)} * std::get<6>(entry.first);
        return true;
    });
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
    return {{texture, SDL_DestroyTexture}, bitmap.width, bitmap.height, opaque, nullptr};
}

size_t Painter::footprint(const Texture& texture) {
    return static_cast<size_t>(texture.width) * texture.height * (texture.pixels ? 2 : 1);
}

// A see-through picture that is drawn turned also keeps its pixels, from which the painter turns it.
template <class Make>
const Texture& Painter::cached(const Key& key, Make make, bool turned) {
    const auto [entry, isNew] = _textures.try_emplace(key);
    Texture& texture = entry->second.texture;
    if (isNew || (turned && !texture.opaque && !texture.pixels)) {
        Bitmap bitmap = make();
        _cachedPixels -= footprint(texture);
        if (isNew) texture = upload(bitmap);
        if (turned && texture.handle && !texture.opaque)
            texture.pixels = std::make_shared<const Bitmap>(std::move(bitmap));
        _cachedPixels += footprint(texture);
    }
    entry->second.lastFrame = _frame;
    return texture;
}

const Texture& Painter::textureOf(const Sprite& sprite, Vec2 size, SpriteFilter filter) {
    const float resolution = pixelsPerUnit();
    const int width = pixelsFor(size.x * resolution);
    const int height = pixelsFor(size.y * resolution);
    const int blur = static_cast<int>(std::ceil(filter.blur * resolution));
    const auto make = [&] {
        Bitmap bitmap = sprite.pixelsAt(width, height);
        if (filter.grey) bitmap.turnGrey();
        return blur > 0 ? bitmap.blurred(blur) : bitmap;
    };
    return cached({std::bit_cast<uintptr_t>(&sprite), joined(width, height), joined(filter.grey, blur)}, make,
                  _software && turns());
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

DrawCall Painter::tinted(DrawCall::Kind kind, const Texture& texture, Color tint) const {
    const uint32_t color = tint.faded(_state.opacity).packed();
    const bool covers = texture.opaque && color >> 24 == 255 && _state.transform.isAxisAligned();
    DrawCall call = plainCall(kind, color);
    call.blends = !covers;
    call.texture = texture.handle.get();
    return call;
}

DrawCall Painter::plainCall(DrawCall::Kind kind, uint32_t color) const {
    DrawCall call;
    call.kind = kind;
    call.color = color;
    call.clip = toPixels(snapped(_state.clip));
    return call;
}

void Painter::copy(const Texture& texture, const Rect& source, const Rect& rect, Color tint, EvenSides even) {
    if (!texture.handle || rect.empty() || source.empty() || !isVisible(rect)) return;
    const Transform& transform = _state.transform;
    const SDL_Rect from = snapped(source);
    if (!turns()) {
        SDL_Rect to = snapped(transform.bounds(rect));
        // A whole picture that misses its place only by rounding is copied as it is.
        if (from.w == texture.width && from.h == texture.height && std::abs(to.w - from.w) <= 1 &&
            std::abs(to.h - from.h) <= 1) {
            to.w = from.w;
            to.h = from.h;
        }
        DrawCall call = tinted(DrawCall::Kind::Copy, texture, tint);
        call.from = toPixels(from);
        call.to = toPixels(to);
        const bool scaled = from.w != to.w || from.h != to.h;
        call.stretchesEvenly = _software && scaled && (from.w == to.w || even.across) && (from.h == to.h || even.down);
        return record(call, &texture);
    }
    const Vec2 size = rect.size() * Vec2{transform.xAxis.length(), transform.yAxis.length()};
    const SDL_Rect to = snapped(Rect::around(transform(rect.center()), size));
    if (to.w < 1 || to.h < 1) return;
    DrawCall call = tinted(DrawCall::Kind::Turned, texture, tint);
    call.from = toPixels(from);
    call.to = toPixels(to);
    call.angle = transform.xAxis.angle();
    call.flipped = transform.determinant() > 0;
    call.pixels = texture.pixels.get();
    record(call, &texture);
}

void Painter::fill(const Rect& rect, Color color) {
    if (!isVisible(rect)) return;
    const SDL_Color paint = toSdl(color.faded(_state.opacity));
    if (paint.a == 0) return;
    const SDL_Rect area = snapped(_state.transform.bounds(rect));
    if (_software && paint.a < 255 && int64_t{area.w} * area.h >= kLeastCopiedFill) {
        return fillByCopy(_state.transform.bounds(rect), color.faded(_state.opacity).packed());
    }
    if (area.w <= 0 || area.h <= 0) return;
    DrawCall call = plainCall(DrawCall::Kind::Fill, color.faded(_state.opacity).packed());
    call.blends = paint.a != 255;
    call.to = toPixels(area);
    record(call);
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
    const PixelRect from{0, 0, std::min(visible.w, plain.width), std::min(visible.h, plain.height)};
    DrawCall call = plainCall(DrawCall::Kind::Copy, (argb & 0xFF000000) | 0xFFFFFF);
    call.blends = true;
    call.texture = plain.handle.get();
    call.from = from;
    call.to = {visible.x, visible.y, from.w, from.h};
    record(call, &plain);
}

void Painter::drawTexture(const Texture& texture, const Rect& rect, Color tint) {
    copy(texture, texture.whole(), rect, tint);
}

void Painter::drawSliced(const Texture& texture, const Insets& source, const Rect& rect, const Insets& target,
                         Color tint) {
    drawSlices(texture, source, rect, target, tint, nullptr, false);
}

// With even bands, the middle column and row of the texture are runs of equal pixels, but only along a side that is
// sliced: along one that is not, the texture is as long as the shape, and its one column or row holds the rounded ends.
void Painter::drawSlices(const Texture& texture, const Insets& source, const Rect& rect, const Insets& target,
                         Color tint, const Color* centerFill, bool evenBands) {
    const Vec2 size = texture.whole().max;
    const float fromX[] = {0, source.left, size.x - source.right, size.x};
    const float fromY[] = {0, source.top, size.y - source.bottom, size.y};
    const float toX[] = {rect.min.x, rect.min.x + target.left, rect.max.x - target.right, rect.max.x};
    const float toY[] = {rect.max.y, rect.max.y - target.top, rect.min.y + target.bottom, rect.min.y};
    const bool evenAcross = evenBands && source.left + source.right > 0;
    const bool evenDown = evenBands && source.top + source.bottom > 0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect to{{toX[column], toY[row + 1]}, {toX[column + 1], toY[row]}};
            if (centerFill && row == 1 && column == 1) {
                fill(to, *centerFill);
            } else {
                copy(texture, {{fromX[column], fromY[row]}, {fromX[column + 1], fromY[row + 1]}}, to, tint,
                     {column == 1 && evenAcross, row == 1 && evenDown});
            }
        }
    }
}

void Painter::drawRadial(const Texture& texture, const Rect& rect, float share, Color tint) {
    if (!texture.handle || !isVisible(rect)) return;
    const uint32_t color = tint.faded(_state.opacity).packed();
    const auto vertex = [&](Vec2 offset) {
        const Vec2 point = _state.transform(rect.center() + offset * rect.size() / 2);
        return MeshPoint{point.x, point.y, color, (1 + offset.x) / 2, (1 - offset.y) / 2};
    };
    const auto edge = [&](float degrees) {
        const Vec2 direction = Vec2::fromAngle(90 - degrees);
        return vertex(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    std::vector<MeshPoint> fan;
    for (float from = 0; from < share * 360; from += 45) {
        fan.insert(fan.end(), {vertex({}), edge(from), edge(std::min(from + 45, share * 360))});
    }
    const DrawCall call = tinted(DrawCall::Kind::Mesh, texture, Color{});
    if (_software) return _drawing.addMesh(call, fan, texture.handle);
    _immediate.clear();
    _immediate.addMesh(call, fan, texture.handle);
    if (_immediate.size() == 1) issue(_immediate[0], call.clip, _immediate);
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
               centerIsUniform ? &color : nullptr, true);
}
