// Points, rectangles and affine transforms. Everywhere in the engine x runs right, y runs up and angles are degrees,
// counter-clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

struct Vec2 {
    float x = 0;
    float y = 0;

    static Vec2 fromAngle(float degrees) {
        return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
    }
    float length() const { return std::sqrt(x * x + y * y); }
    float angle() const { return std::atan2(y, x) / kRadiansPerDegree; }
    // A vector too short to have a direction gives the zero vector.
    Vec2 normalized() const { return length() > 1e-5f ? *this / length() : Vec2{}; }

    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    float& operator[](int axis) { return axis == 0 ? x : y; }
    float operator[](int axis) const { return axis == 0 ? x : y; }
    bool operator==(const Vec2&) const = default;
};

inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}
inline Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}

struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) / 2; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool overlaps(const Rect& other) const { return !intersection(other).empty(); }
    Rect grown(float margin) const { return {min - Vec2{margin, margin}, max + Vec2{margin, margin}}; }
    Rect intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    static Rect around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }
};

// Distances inwards from the four edges of a rectangle.
struct Insets {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;
};

struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Transform of(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Vec2::fromAngle(degrees);
        return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
    }
    Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 operator()(Vec2 point) const { return direction(point) + origin; }
    // Applies `inner` first.
    Transform operator*(const Transform& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
    }
    float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    bool isAxisAligned() const { return std::abs(xAxis.y) < 1e-4f && std::abs(yAxis.x) < 1e-4f; }

    // A transform that flattens everything has no inverse; it gives one that sends every point far away.
    Transform inverse() const {
        const float det = determinant();
        if (std::abs(det) < 1e-12f) return {{}, {}, {1e9f, 1e9f}};
        Transform result{Vec2{yAxis.y, -xAxis.y} / det, Vec2{-yAxis.x, xAxis.x} / det, {}};
        result.origin = -result.direction(origin);
        return result;
    }
    // Built from the corners themselves, so that two rectangles that share an edge get the very same edge: pieces
    // drawn side by side then round to neighbouring pixels, with no gap between them.
    Rect bounds(const Rect& rect) const {
        const Vec2 corners[] = {(*this)(rect.min), (*this)(rect.max), (*this)({rect.min.x, rect.max.y}),
                                (*this)({rect.max.x, rect.min.y})};
        Rect result{corners[0], corners[0]};
        for (const Vec2& corner : corners) {
            result.min = {std::min(result.min.x, corner.x), std::min(result.min.y, corner.y)};
            result.max = {std::max(result.max.x, corner.x), std::max(result.max.y, corner.y)};
        }
        return result;
    }
};
