#include "engine/render/PerspectiveView.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Engine {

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

} // namespace Engine
