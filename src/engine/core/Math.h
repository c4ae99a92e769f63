// The vector, colour and rectangle types, and the few functions on them that glm lacks.
#pragma once

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

/// Red, green, blue and straight (not premultiplied) alpha, each from 0 to 1. White by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// From 0xRRGGBB; opaque.
    static constexpr Color FromRgb(unsigned rgb) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xffU) / 255; };
        return {channel(16), channel(8), channel(0), 1};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(Color, Color) = default;
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};

/// An axis-aligned rectangle; y is up, so `min` is its bottom left corner.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && max.x > other.min.x && min.y < other.max.y && max.y > other.min.y;
    }
    /// The smallest rectangle that holds both.
    Rect Joined(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// The smallest axis-aligned rectangle that holds `rect` after it has been moved, turned and scaled.
inline Rect BoxAround(const Rect& rect, const Mat4& transform) {
    const Vec2 size = rect.Size();
    return Rect::Around(transform * Vec4(rect.Center(), 0, 1),
                        glm::abs(Vec2(transform[0]) * size.x) + glm::abs(Vec2(transform[1]) * size.y));
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `t` may lie outside 0 to 1.
template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return t >= 1 ? to : LerpUnclamped(from, to, std::max(t, 0.0f));
}

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Steps towards `target` by at most `maxStep`, and never past it.
template <class T>
T MoveTowards(const T& current, const T& target, float maxStep) {
    const float distance = glm::length(target - current);
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

/// The zero vector, which has no direction, stays zero.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : Vector{};
}

/// The point of the segment from `from` to `to` nearest `point`; `from` when the segment has no length.
inline Vec2 NearestOnSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float lengthSquared = glm::dot(along, along);
    return lengthSquared > 0 ? from + along * Clamp01(glm::dot(point - from, along) / lengthSquared) : from;
}

/// Degrees, counter-clockwise from the x axis.
inline float AngleOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

/// The shortest turn from one angle to another, from -180 to 180 degrees.
inline float DeltaAngle(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

} // namespace Engine
