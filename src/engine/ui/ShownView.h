// How the world of one view group is shown on the screen. Its renderers are drawn by the cameras of that group: onto
// the screen by a camera that draws there, or into a render target by a camera that draws into one, which an interface
// image then shows stretched over its rectangle. Placing things beside what the player sees (a bubble that keeps
// clear of a part of a view) must go through both, or a view drawn into a picture lands somewhere else entirely.
// A mapping holds no more than the moment it was taken: take it again when cameras or images may have changed.
#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace Engine {

class Camera;

class ShownView {
public:
    /// The main camera where it draws that group, else the first camera of the group that draws onto the screen or
    /// into a render target that a live image shows. None when the group is not on the screen.
    static std::optional<ShownView> Of(int viewGroup);

    /// In screen points.
    Vec2 ToScreen(Vec2 worldPoint) const;

private:
    ShownView(const Camera& camera, std::optional<Rect> picture) : _camera(&camera), _picture(picture) {}

    const Camera* _camera;
    std::optional<Rect> _picture; ///< Where the camera's target is shown, in screen points; none for the screen.
};

} // namespace Engine
