// What a frame draws, kept as a list of calls, and the parts of the screen in which two such lists differ. Drawing in
// software, the painter keeps the last frame's list and draws again only those parts, which it may then show as they
// are: a pixel outside them is met by the same calls in the same order as before, so it comes out the same.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

struct Bitmap;
struct SDL_Texture;

// A rectangle of whole pixels, from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    int64_t area() const { return empty() ? 0 : int64_t{w} * h; }
    // Inline, since finding the changed parts and what covers them takes many thousands in a frame.
    PixelRect intersection(const PixelRect& other) const {
        const int left = std::max(x, other.x), top = std::max(y, other.y);
        const int right = std::min(x + w, other.x + other.w), bottom = std::min(y + h, other.y + other.h);
        if (right <= left || bottom <= top) return {};
        return {left, top, right - left, bottom - top};
    }
    PixelRect united(const PixelRect& other) const;
    bool overlaps(const PixelRect& other) const { return !intersection(other).empty(); }
    bool contains(const PixelRect& other) const { return intersection(other) == other; }
    bool operator==(const PixelRect&) const = default;
};

struct MeshPoint {
    float x = 0, y = 0;
    uint32_t color = 0;
    float u = 0, v = 0;
    bool operator==(const MeshPoint&) const = default;
};

struct DrawCall {
    enum class Kind : uint8_t { Copy, Turned, Fill, Mesh };

    Kind kind = Kind::Fill;
    bool blends = false;
    bool flipped = false;  // upside down, for a turned copy
    // A copy that stretches only along sides where its source is a run of equal pixels, and is 1:1 along any other: any
    // part of its target may be drawn from the whole run, so that it needs no clip, which SDL would round.
    bool stretchesEvenly = false;
    uint32_t color = 0;  // the tint or the fill, as 0xAARRGGBB
    SDL_Texture* texture = nullptr;
    PixelRect from;
    PixelRect to;
    PixelRect clip;
    double angle = 0;
    const Bitmap* pixels = nullptr;  // of the texture, for a turned copy, if it keeps them
    uint32_t firstPoint = 0;
    uint32_t points = 0;

    bool operator==(const DrawCall&) const = default;
};

class DrawList {
public:
    void clear();
    // The call is kept with the pixels that it may touch; one that touches none is dropped. The list holds the
    // texture, so that no other can take its place, and its address, before the next frame.
    void add(const DrawCall& call, const std::shared_ptr<SDL_Texture>& texture = {});
    void addMesh(DrawCall call, const std::vector<MeshPoint>& points, const std::shared_ptr<SDL_Texture>& texture);

    size_t size() const { return _calls.size(); }
    const DrawCall& operator[](size_t index) const { return _calls[index]; }
    // What the call may touch: its target within its clip.
    const PixelRect& reach(size_t index) const { return _reaches[index]; }
    const std::shared_ptr<SDL_Texture>& texture(size_t index) const { return _textures[index]; }
    // Whether the call draws the same pixels under a clip that cuts it. SDL rounds the source of a scaled copy
    // that is cut, so such a call is redrawn whole or not at all.
    bool cutsCleanly(size_t index) const;
    const MeshPoint* points(const DrawCall& call) const { return _points.data() + call.firstPoint; }
    bool same(size_t index, const DrawList& other, size_t otherIndex) const;

private:
    uint64_t keyOf(const DrawCall& call) const;

    std::vector<DrawCall> _calls;
    std::vector<uint64_t> _keys;  // of the calls, equal for calls that are the same
    std::vector<PixelRect> _reaches;
    std::vector<MeshPoint> _points;
    std::vector<std::shared_ptr<SDL_Texture>> _textures;
};

// The few rectangles that cover every pixel where `after` may differ from `before`, each of which holds whole every
// call of `after` that does not cut cleanly and that it touches. Empty when the two draw the same.
std::vector<PixelRect> changedAreas(const DrawList& before, const DrawList& after, const PixelRect& screen);
