#include "engine/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

// How far ahead the comparison looks for the two lists to agree again after a difference.
constexpr size_t kLookAhead = 24;
// Above this many rectangles, the two whose union wastes least are joined. A busy scene, such as a street of walking
// figures, changes in more places than a few, and joining those redraws the still ground between them.
constexpr size_t kMostAreas = 32;
// Two rectangles are joined when that draws this many pixels more than both alone, at most.
constexpr int64_t kJoinSlack = 64 * 64;
// When the change covers this share of the screen, all of it is drawn again.
constexpr double kWholeShare = 0.7;
// Rounding in a turned copy may reach this far past its exact corners.
constexpr int kTurnMargin = 2;

PixelRect boundsOf(float left, float top, float right, float bottom, int margin) {
    const int x = static_cast<int>(std::floor(left)) - margin;
    const int y = static_cast<int>(std::floor(top)) - margin;
    return {x, y, static_cast<int>(std::ceil(right)) + margin - x, static_cast<int>(std::ceil(bottom)) + margin - y};
}

PixelRect turnedBounds(const PixelRect& to, double degrees) {
    const double radians = degrees * M_PI / 180;
    const float halfWidth =
        static_cast<float>((std::abs(std::cos(radians)) * to.w + std::abs(std::sin(radians)) * to.h) / 2);
    const float halfHeight =
        static_cast<float>((std::abs(std::sin(radians)) * to.w + std::abs(std::cos(radians)) * to.h) / 2);
    const float centerX = to.x + to.w / 2.f;
    const float centerY = to.y + to.h / 2.f;
    return boundsOf(centerX - halfWidth, centerY - halfHeight, centerX + halfWidth, centerY + halfHeight, kTurnMargin);
}

PixelRect meshBounds(const MeshPoint* points, uint32_t count) {
    if (count == 0) return {};
    float left = points[0].x, top = points[0].y, right = left, bottom = top;
    for (uint32_t i = 1; i < count; ++i) {
        left = std::min(left, points[i].x);
        right = std::max(right, points[i].x);
        top = std::min(top, points[i].y);
        bottom = std::max(bottom, points[i].y);
    }
    return boundsOf(left, top, right, bottom, 1);
}

// The pairs of calls that stay the same, in order; what is left over is marked as changed. After a search that found
// nothing, every pair within the look-ahead is known to differ, so the next search, one call further on each side,
// need only look at the pairs that it newly reaches.
void markChanges(const DrawList& before, const DrawList& after, std::vector<bool>& beforeChanged,
                 std::vector<bool>& afterChanged) {
    beforeChanged.assign(before.size(), true);
    afterChanged.assign(after.size(), true);
    size_t i = 0, j = 0;
    size_t differing = 0;  // the distance from (i, j) within which no pair is the same
    while (i < before.size() && j < after.size()) {
        if (before.same(i, after, j)) {
            beforeChanged[i++] = false;
            afterChanged[j++] = false;
            differing = 0;
            continue;
        }
        bool found = false;
        for (size_t distance = differing + 1; distance <= 2 * kLookAhead && !found; ++distance) {
            for (size_t skipped = 0; skipped <= distance && !found; ++skipped) {
                const size_t k = i + skipped, l = j + distance - skipped;
                if (k < before.size() && l < after.size() && before.same(k, after, l)) {
                    i = k;
                    j = l;
                    found = true;
                }
            }
        }
        differing = found ? 0 : 2 * kLookAhead - 2;
        if (!found) ++i, ++j;
    }
}

// A number that two calls that are the same share, mixed from all that makes them the same.
class Mix {
public:
    template <class Value>
    void add(Value value) {
        uint64_t bits = 0;
        std::memcpy(&bits, &value, std::min(sizeof value, sizeof bits));
        _value = (_value ^ bits) * 0x100000001B3ull;
        _value ^= _value >> 29;
    }
    void add(const PixelRect& rect) { add(rect.x), add(rect.y), add(rect.w), add(rect.h); }
    uint64_t value() const { return _value; }

private:
    uint64_t _value = 0xCBF29CE484222325ull;
};

int64_t waste(const PixelRect& a, const PixelRect& b) {
    return a.united(b).area() - a.area() - b.area() + a.intersection(b).area();
}

// Joins rectangles that overlap or nearly touch, then the cheapest pairs until few are left.
void join(std::vector<PixelRect>& areas) {
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t a = 0; a < areas.size(); ++a) {
            for (size_t b = a + 1; b < areas.size(); ++b) {
                if (areas[a].overlaps(areas[b]) || waste(areas[a], areas[b]) <= kJoinSlack) {
                    areas[a] = areas[a].united(areas[b]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(b));
                    joined = true;
                    --b;
                }
            }
        }
    }
    while (areas.size() > kMostAreas) {
        size_t bestA = 0, bestB = 1;
        for (size_t a = 0; a < areas.size(); ++a) {
            for (size_t b = a + 1; b < areas.size(); ++b) {
                if (waste(areas[a], areas[b]) < waste(areas[bestA], areas[bestB])) bestA = a, bestB = b;
            }
        }
        areas[bestA] = areas[bestA].united(areas[bestB]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
}

// Adds the rectangle to one that it overlaps or nearly touches, or beside them.
void include(std::vector<PixelRect>& areas, const PixelRect& rect) {
    if (rect.empty()) return;
    for (PixelRect& area : areas) {
        if (area.overlaps(rect) || waste(area, rect) <= kJoinSlack) {
            area = area.united(rect);
            return;
        }
    }
    areas.push_back(rect);
    if (areas.size() > 4 * kMostAreas) join(areas);
}

// Grows every rectangle over the calls that it cuts and that do not cut cleanly, until none is left cut; growing may
// join rectangles, which keeps the rule.
void holdWhole(const DrawList& after, std::vector<PixelRect>& areas) {
    for (bool grew = true; grew;) {
        grew = false;
        for (PixelRect& area : areas) {
            for (size_t index = 0; index < after.size(); ++index) {
                const PixelRect& reach = after.reach(index);
                if (!after.cutsCleanly(index) && area.overlaps(reach) && !area.contains(reach)) {
                    area = area.united(reach);
                    grew = true;
                }
            }
        }
        if (grew) join(areas);
    }
}

}  // namespace

PixelRect PixelRect::united(const PixelRect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    const int left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(x + w, other.x + other.w) - left, std::max(y + h, other.y + other.h) - top};
}

void DrawList::clear() {
    _calls.clear();
    _keys.clear();
    _reaches.clear();
    _points.clear();
    _textures.clear();
}

void DrawList::add(const DrawCall& call, const std::shared_ptr<SDL_Texture>& texture) {
    PixelRect target = call.to;
    if (call.kind == DrawCall::Kind::Turned) target = turnedBounds(call.to, call.angle);
    if (call.kind == DrawCall::Kind::Mesh) target = meshBounds(points(call), call.points);
    const PixelRect reach = target.intersection(call.clip);
    if (reach.empty()) return;
    _calls.push_back(call);
    _reaches.push_back(reach);
    _keys.push_back(keyOf(call));
    _textures.push_back(texture);
}

void DrawList::addMesh(DrawCall call, const std::vector<MeshPoint>& points,
                       const std::shared_ptr<SDL_Texture>& texture) {
    call.kind = DrawCall::Kind::Mesh;
    call.firstPoint = static_cast<uint32_t>(_points.size());
    call.points = static_cast<uint32_t>(points.size());
    _points.insert(_points.end(), points.begin(), points.end());
    const size_t before = _calls.size();
    add(call, texture);
    if (_calls.size() == before) _points.resize(call.firstPoint);
}

bool DrawList::cutsCleanly(size_t index) const {
    const DrawCall& call = _calls[index];
    return call.kind == DrawCall::Kind::Fill ||
           (call.kind == DrawCall::Kind::Copy &&
            ((call.from.w == call.to.w && call.from.h == call.to.h) || call.stretchesEvenly));
}

uint64_t DrawList::keyOf(const DrawCall& call) const {
    Mix mix;
    mix.add(call.kind), mix.add(call.blends), mix.add(call.flipped), mix.add(call.stretchesEvenly);
    mix.add(call.color), mix.add(call.texture), mix.add(call.from), mix.add(call.to), mix.add(call.clip);
    mix.add(call.angle), mix.add(call.pixels), mix.add(call.points);
    for (const MeshPoint* point = points(call); point != points(call) + call.points; ++point) {
        mix.add(point->x), mix.add(point->y), mix.add(point->color), mix.add(point->u), mix.add(point->v);
    }
    return mix.value();
}

// Calls are told apart by their keys first: a scrolling screen compares thousands of pairs a frame while it looks for
// where its lists agree again.
bool DrawList::same(size_t index, const DrawList& other, size_t otherIndex) const {
    if (_keys[index] != other._keys[otherIndex]) return false;
    DrawCall call = _calls[index];
    DrawCall otherCall = other._calls[otherIndex];
    const auto first = _points.begin() + std::exchange(call.firstPoint, 0);
    const auto otherFirst = other._points.begin() + std::exchange(otherCall.firstPoint, 0);
    return call == otherCall &&
           (call.kind != DrawCall::Kind::Mesh || std::equal(first, first + call.points, otherFirst));
}

std::vector<PixelRect> changedAreas(const DrawList& before, const DrawList& after, const PixelRect& screen) {
    std::vector<bool> beforeChanged, afterChanged;
    markChanges(before, after, beforeChanged, afterChanged);
    std::vector<PixelRect> areas;
    for (size_t index = 0; index < before.size(); ++index) {
        if (beforeChanged[index]) include(areas, before.reach(index).intersection(screen));
    }
    for (size_t index = 0; index < after.size(); ++index) {
        if (afterChanged[index]) include(areas, after.reach(index).intersection(screen));
    }
    join(areas);
    holdWhole(after, areas);
    int64_t changed = 0;
    for (const PixelRect& area : areas) changed += area.area();
    if (changed > kWholeShare * static_cast<double>(screen.area())) return {screen};
    return areas;
}
