#include "engine/ui/ShownView.h"

#include "engine/render/Camera.h"
#include "engine/scene/Roster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace Engine {
namespace {

/// The box on the screen of the live image that shows `target`; none when no image shows it or its canvas is off.
std::optional<Rect> WhereShown(const RenderTarget& target) {
    for (Image* image : Roster<Image>::Members()) {
        if (image->renderTarget.Get() != &target)
            continue;
        const Ref<Canvas> canvas = image->Object().GetInParents<Canvas>();
        if (!canvas || !canvas->IsLive())
            continue;
        const Rect world = image->GetRect().WorldBounds();
        const std::optional<Vec2> corner = canvas->ToScreen(world.min);
        const std::optional<Vec2> opposite = canvas->ToScreen(world.max);
        if (corner && opposite)
            return Rect{glm::min(*corner, *opposite), glm::max(*corner, *opposite)};
    }
    return std::nullopt;
}

} // namespace

std::optional<ShownView> ShownView::Of(int viewGroup) {
    if (const Ref<Camera> main = Camera::Main(); main && main->viewGroup == viewGroup)
        return ShownView(*main, std::nullopt);
    for (const Camera* camera : Roster<Camera>::Members()) {
        // An overlay draws over another camera's picture, which that camera places.
        if (camera->viewGroup != viewGroup || camera->role == CameraRole::Overlay || !camera->IsDrawing())
            continue;
        if (!camera->renderTarget) {
            if (!camera->target)
                return ShownView(*camera, std::nullopt);
            continue;
        }
        if (const std::optional<Rect> picture = WhereShown(*camera->renderTarget))
            return ShownView(*camera, picture);
    }
    return std::nullopt;
}

// The image shows the whole of the target, so the point's place in the target's pixels is its place in the image.
Vec2 ShownView::ToScreen(Vec2 worldPoint) const {
    const Vec2 onTarget = _camera->WorldToScreen(worldPoint);
    if (!_picture)
        return onTarget;
    const Texture* texture = _camera->DrawnTexture();
    const Vec2 pixels(texture->Width(), texture->Height());
    return _picture->min + onTarget / pixels * _picture->Size();
}

} // namespace Engine
