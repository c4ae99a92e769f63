// The soft rope that the repair room's cables hang as: points pulled towards their neighbours, and down. Each pass
// moves the points in order, so that a point already sees its moved predecessor.
#pragma once

#include "framework/Basics.h"

#include <span>

namespace Orvane::Rope {

/// A vector shorter than 0.00001 counts as none: a neighbour that stands on the point pulls it nowhere.
inline Vec3 OrZero(Vec3 vector) {
    constexpr float kNoLength = 0.00001f;
    return glm::dot(vector, vector) < kNoLength * kNoLength ? Vec3(0) : vector;
}

/// One of the `passes` passes that a fixed step makes over the inner points; the two ends stay where they are.
void Relax(std::span<Vec3> points, float force, int passes);

/// Whether `passes` passes a step hold that pull together. Past that each pass overshoots, and the rope flies apart.
constexpr bool IsStable(float force, int passes) {
    return passes > 0 && force >= 0 && force * Engine::Time::kFixedStep < static_cast<float>(passes);
}

} // namespace Orvane::Rope
