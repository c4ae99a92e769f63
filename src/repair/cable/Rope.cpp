/*
 * Moves the inner points of a rope through one pass, first by the pull of both neighbours and then
 * by gravity.
 */
#include "repair/cable/Rope.h"

namespace Orvane::Rope {
namespace {

constexpr float kGravity = 9.8f;

} // namespace

void Relax(std::span<Vec3> points, float force, int passes) {
    const float step = Time::kFixedStep / static_cast<float>(passes);
    // Written as index + 1 because size() - 1 would wrap round on an empty span.
    for (std::size_t index = 1; index + 1 < points.size(); ++index) {
        const Vec3 point = points[index];
        points[index] += (OrZero(points[index - 1] - point) + OrZero(points[index + 1] - point)) * (force * step);
    }
    for (std::size_t index = 1; index + 1 < points.size(); ++index)
        points[index].y -= kGravity * step;
}

} // namespace Orvane::Rope
