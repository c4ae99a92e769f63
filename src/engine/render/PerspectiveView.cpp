#include "engine/render/PerspectiveView.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// The ray is walked between the two levels in this many steps, and the step in which it goes under the surface is
// halved this many times: far finer than a pixel for any surface that does not fold within a step.
constexpr int kSurfaceSteps = 64;
constexpr int kSurfaceHalvings = 16;

} // namespace

Perspective PerspectiveView::Lens() const {
    const Vec3 origin = Transform().Position();
    return {origin + eye, origin + lookAt, fieldOfView, nearPlane};
}

Vec2 PerspectiveView::ToWorld(Vec2 place) const {
    return Vec2(Transform().Position()) + place * WorldPerPicture();
}

std::optional<Vec2> PerspectiveView::WorldOf(Vec3 point) const {
    const auto seen = Lens().See(point);
    if (!seen)
        return std::nullopt;
    return ToWorld(seen->place);
}

std::optional<Ray> PerspectiveView::RayAt(Vec2 screenPoint) const {
    const Ref<Camera> shower = camera ? camera : Camera::Main();
    if (!shower || !shower->IsLive() || WorldPerPicture() <= 0)
        return std::nullopt;
    const Vec2 world = shower->ScreenToWorld(screenPoint);
    return Lens().RayThrough((world - Vec2(Transform().Position())) / WorldPerPicture());
}

std::optional<Vec3> PerspectiveView::PointOnLevel(Vec2 screenPoint, float height) const {
    const auto ray = RayAt(screenPoint);
    if (!ray)
        return std::nullopt;
    return MeetPlane(*ray, Vec3(0, height, 0), Vec3(0, 1, 0));
}

std::optional<Vec3> PerspectiveView::PointOnSurface(Vec2 screenPoint, float low, float high,
                                                    const std::function<float(float x, float z)>& heightAt) const {
    const auto ray = RayAt(screenPoint);
    if (!ray)
        return std::nullopt;
    const Vec3 up(0, 1, 0);
    const auto bottom = MeetPlane(*ray, Vec3(0, std::min(low, high), 0), up);
    if (!bottom)
        return std::nullopt;
    // An eye inside the band starts from itself.
    const Vec3 start = MeetPlane(*ray, Vec3(0, std::max(low, high), 0), up).value_or(ray->origin);
    const auto above = [&](Vec3 point) { return point.y > heightAt(point.x, point.z); };
    if (!above(start))
        return start;
    Vec3 from = start;
    for (int step = 1; step <= kSurfaceSteps; ++step) {
        Vec3 to = glm::mix(start, *bottom, static_cast<float>(step) / kSurfaceSteps);
        if (above(to)) {
            from = to;
            continue;
        }
        for (int halving = 0; halving < kSurfaceHalvings; ++halving) {
            const Vec3 middle = (from + to) / 2.0f;
            (above(middle) ? from : to) = middle;
        }
        return (from + to) / 2.0f;
    }
    return *bottom;
}

} // namespace Engine
