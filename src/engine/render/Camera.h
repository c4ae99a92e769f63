// An orthographic view of the world from its object's place. Drawing and pointing both go through ToClip and
// PixelArea, so the pointer hits what it points at.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Engine {

class Volume;

/// Main and Base cameras draw by themselves. An Overlay draws only from another camera's CameraStack.
enum class CameraRole : std::uint8_t { Main, Base, Overlay };
REFLECT_ENUM(CameraRole, Main, Base, Overlay);

class Camera : public Component {
public:
    /// The first enabled camera of the role Main, or none.
    static Ref<Camera> Main();

    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;
    /// The middle of the view's bottom edge, then `margin` units further down, as the view is turned: a place from
    /// which something can rise into view. In the plane of the world, z = 0.
    Vec3 BelowView(float margin) const;
    /// Where on the screen, or in its target, the camera draws.
    Rect PixelArea() const;
    /// From the world to -1..1 over the pixel area.
    Mat4 ToClip() const;
    /// The width of the view over its height.
    float Aspect() const;
    /// Whether it draws in this picture: not while the render target that it names is not live.
    bool IsDrawing() const { return !renderTarget || renderTarget->IsLive(); }
    /// What it draws to: the render target's picture, `target`, or null for the screen.
    Texture* DrawnTexture() const;

    CameraRole role = CameraRole::Main;
    float orthographicSize = 5;    ///< Half the height of the view, in units.
    Rect viewport{{0, 0}, {1, 1}}; ///< Of the screen or the target, from the bottom left.
    Color background{0, 0, 0, 1};
    int depth = 0;                   ///< The lowest draws first.
    int viewGroup = 0;               ///< It draws the renderers of this group.
    bool postProcessing = true;      ///< Whether volumes apply.
    std::shared_ptr<Texture> target; ///< None is the screen.
    Ref<RenderTarget> renderTarget;  ///< Takes the place of `target`.
    /// The volumes that belong to this camera. They run on the cameras that list them and on no other; a camera that
    /// lists none runs every volume that no camera lists.
    std::vector<Ref<Volume>> volumes;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    REFLECT(Camera, (), role, orthographicSize, viewport, background, depth, viewGroup, postProcessing, target,
            renderTarget, volumes);
};

/// Beside a camera: the overlay cameras that draw, in order, over its finished picture.
class CameraStack : public Component {
public:
    std::vector<Ref<Camera>> overlays;

    REFLECT(CameraStack, (), overlays);
};

} // namespace Engine
