// What the lake's relatives share: their three octaves of wave, the tints of points and lines by height, light cyan in
// the troughs and deeper blue on the crests, and the lines that join a square field's neighbours. A size never goes
// below 0, however high a point is lifted.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Perlin.h"
#include "engine/core/Time.h"
#include "engine/render/PrimitiveBatch.h"

#include <fmt/format.h>

#include <string_view>
#include <vector>

namespace Orvane::LakeLook {

/// Game time, in seconds.
inline float Now() {
    return static_cast<float>(Engine::Time::Now());
}

/// A field of fewer than two points to a side has no spacing between them; it is refused, and drawn as nothing.
inline bool HasSpacing(std::int32_t pointCount, std::string_view owner) {
    if (pointCount >= 2)
        return true;
    Engine::Log::Error(fmt::format("{}: a lake needs at least two points to a side, not {}", owner, pointCount));
    return false;
}

/// 0 below 0, 1 above 1, and eased in between.
inline float Smoothstep01(float value) {
    const float clamped = Engine::Clamp01(value);
    return clamped * clamped * (3 - 2 * clamped);
}

// Light cyan in the troughs, deeper blue on the crests.
inline constexpr Engine::Color kTroughPoint{0.5f, 1, 1, 1};
inline constexpr Engine::Color kCrestPoint{0, 0.5f, 1, 1};
inline constexpr Engine::Color kTroughLine{0, 1, 1, 1};
inline constexpr Engine::Color kCrestLine{0, 0.5f, 1, 0.3f};

struct Tint {
    Engine::Color color;
    float size = 1; ///< Of the size or thickness at mid height.
};

/// Octaves at frequencies 1, 2 and 4 with amplitudes 1, 0.5 and 0.25; from about 0 to 1.75.
inline float Octaves(float x, float z, float time, float noiseScale, float waveSpeed) {
    float sum = 0;
    float frequency = 1;
    float amplitude = 1;
    for (int octave = 0; octave < 3; ++octave) {
        sum += amplitude * Engine::Perlin(frequency * x * noiseScale + frequency * waveSpeed * time,
                                          frequency * z * noiseScale + frequency * waveSpeed * time);
        frequency *= 2;
        amplitude *= 0.5f;
    }
    return sum;
}

/// The share of the wave's range at which `height` lies, unclamped; 0 for a flat wave.
inline float Share(float height, float waveHeight) {
    return waveHeight == 0 ? 0 : (height + waveHeight) / (2 * waveHeight);
}

inline Tint PointTint(float height, float waveHeight) {
    const float share = Share(height, waveHeight);
    return {Engine::Lerp(kTroughPoint, kCrestPoint, Engine::Clamp01(share)), std::max(1 - share / 2, 0.0f)};
}

inline Tint LineTint(float height, float waveHeight) {
    const float share = Share(height, waveHeight);
    return {Engine::Lerp(kTroughLine, kCrestLine, Engine::Clamp01(share)), std::max(1 - share / 2, 0.0f)};
}

/// A line from `a` to `b`, tinted and thinned by its mid height.
inline void DrawLine(Engine::PrimitiveBatch& batch, Engine::Vec3 a, Engine::Vec3 b, float lineWidth, float waveHeight) {
    const Tint tint = LineTint((a.y + b.y) / 2, waveHeight);
    batch.Line(a, b, lineWidth * tint.size, tint.color);
}

/// Hands `join` each point of a square field of `count` points to a side, stored row by row, with its neighbour in the
/// next column and then with its neighbour in the next row, where it has them.
template <class Join>
void JoinNeighbours(const std::vector<Engine::Vec3>& points, std::size_t count, Join join) {
    for (std::size_t index = 0; index < points.size(); ++index) {
        if (index % count + 1 < count)
            join(points[index], points[index + 1]);
        if (index + count < points.size())
            join(points[index], points[index + count]);
    }
}

} // namespace Orvane::LakeLook
