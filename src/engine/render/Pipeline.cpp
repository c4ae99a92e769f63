/*
 * Draws one picture in a fixed order: black over the whole surface, then the cameras one by one,
 * each with its overlays on top, and last the entries in screen space. All stages share _batch,
 * which keeps its target, transform and mask until they are set again, so a stage sets its own
 * before it paints. DrawMasks leaves the mask in _batch.mask and its bounds in _maskedArea, and
 * the Paint calls after it read both. Textures for masks, lights and effects come from _targets,
 * whose EndPicture closes the picture.
 */
#include "engine/render/Pipeline.h"

#include "engine/core/Fault.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/Roster.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Engine {
namespace {

// Shaders read the time as a float, which would grow too coarse for them in a long session.
constexpr double kTimeWrap = 3600;

// Cameras with a target go first, so that the screen shows this frame's picture of them.
auto DrawingOrder(const Camera* camera) {
    // Pairs compare by their first part, then by the second, and false sorts before true. A camera
    // with a texture and depth 5 gives {false, 5}, which precedes a screen camera's {true, -1}.
    return std::pair(camera->DrawnTexture() == nullptr, camera->depth);
}

// A viewport counts from the bottom, a pixel area from the top. In an area of 200 by 100 at the
// origin, a viewport from (0, 0.5) to (1, 1) gives low.y 50 and high.y 100, so y is 0 and the
// height 50: the upper half. Both edges are rounded, not the size, so viewports that share an edge
// meet without a gap.
Surface PartOf(const Surface& surface, const Rect& viewport) {
    const Vec2 size(surface.area.width, surface.area.height);
    const glm::ivec2 low = glm::round(viewport.min * size);
    const glm::ivec2 high = glm::round(viewport.max * size);
    return {surface.texture,
            {surface.area.x + low.x, surface.area.y + surface.area.height - high.y, high.x - low.x, high.y - low.y}};
}

// A thin viewport can round to no pixels: from 0 to 0.001 of a width of 200 gives 0. Such a camera
// is passed over before a texture of that size is borrowed for it.
bool CanDraw(const Camera& camera, const Surface& surface) {
    return surface.area.width > 0 && surface.area.height > 0 && camera.orthographicSize > 0;
}

bool IsScreenHidden(std::span<const DrawList::Entry> screen) {
    return std::ranges::any_of(screen, [](const DrawList::Entry& entry) { return entry.renderer->HidesScreen(); });
}

} // namespace

void Pipeline::Draw(const Surface& whole, PixelRect screen) {
    auto& drawList = Service<DrawList>();
    // Must come before DrawWorld, whose binary search needs the world's entries in order of layer.
    drawList.Sort();
    // Wrapped while still a double, so that the float keeps its fine steps: 7205.5 seconds become
    // 5.5.
    _batch.time = static_cast<float>(std::fmod(Time::Now(), kTimeWrap));
    _batch.Begin(whole);
    _batch.Clear(Color::Black());

    // A camera that draws to the screen under a picture that hides it all would draw for nothing.
    const bool isScreenHidden = IsScreenHidden(drawList.In(DrawSpace::Screen));
    _cameras.clear();
    // Overlay cameras are left out because DrawCamera paints them on top of the camera whose stack
    // names them. Inserting at the upper bound keeps cameras of equal order as the roster has
    // them.
    for (const Camera* camera : Roster<Camera>::Members())
        if (camera->role != CameraRole::Overlay && camera->IsDrawing() && !(isScreenHidden && !camera->DrawnTexture()))
            _cameras.insert(std::ranges::upper_bound(_cameras, DrawingOrder(camera), {}, DrawingOrder), camera);
    for (const Camera* camera : _cameras)
        DrawCamera(*camera, {whole.texture, screen});

    _batch.Begin({whole.texture, screen}, glm::ortho(0.0f, Screen::kWidth, 0.0f, Screen::kHeight));
    // The mask was made for the last camera's view. Begin has flushed the quads that still needed
    // it, so it can be dropped only now.
    _batch.mask = nullptr;
    Paint(drawList.In(DrawSpace::Screen), std::nullopt);
    // Paint only queues quads; the last run would otherwise wait for the next Begin.
    _batch.Flush();
    _targets.EndPicture();
}

void Pipeline::DrawCamera(const Camera& camera, const Surface& screen) {
    Texture* drawn = camera.DrawnTexture();
    const Surface base = drawn ? Surface::Of(*drawn) : screen;
    const Surface output = PartOf(base, camera.viewport);
    if (!CanDraw(camera, output))
        return;
    // Begin chooses where the world goes and End carries it to the output. Overlays are painted
    // after End, so this camera's effects do not touch them.
    DrawWorld(camera, _postProcessing.Begin(camera, output));
    _postProcessing.End();

    const Ref<CameraStack> stack = camera.Object().Get<CameraStack>();
    if (!stack)
        return;
    for (const Ref<Camera>& overlay : stack->overlays) {
        // An overlay's viewport is a part of the base, not of this camera's own viewport.
        if (!overlay || !overlay->IsLive() || !overlay->IsDrawing() ||
            !CanDraw(*overlay, PartOf(base, overlay->viewport)))
            continue;
        // There is no Clear here, so what the cameras below have drawn stays visible around the
        // overlay's entries.
        _batch.Begin(PartOf(base, overlay->viewport), overlay->ToClip());
        _batch.mask = nullptr;
        Paint(Service<DrawList>().In(DrawSpace::World), overlay->viewGroup);
    }
}

void Pipeline::DrawWorld(const Camera& camera, const Surface& surface) {
    const Mat4 toClip = camera.ToClip();
    // Turns the batch to a target of its own, so it has to run before the Begin that aims the
    // batch at the surface.
    DrawMasks(surface, toClip);
    const Lighting lighting(_batch, _targets, surface, toClip);

    const auto world = Service<DrawList>().In(DrawSpace::World);
    // Splits the sorted entries in two: those below Unlit are painted before lighting.Apply, the
    // rest after it.
    const auto unlit = std::ranges::partition_point(
        world, [](const DrawList::Entry& entry) { return entry.order.layer < SortingLayer::Unlit; });
    _batch.Begin(surface, toClip);
    _batch.Clear(camera.background);
    Paint({world.begin(), unlit}, camera.viewGroup);
    lighting.Apply();
    Paint({unlit, world.end()}, camera.viewGroup);
    _batch.Flush();
}

void Pipeline::DrawMasks(const Surface& surface, const Mat4& toClip) {
    // The batch reads its mask when it draws, not when a quad is added, so queued quads must go
    // out before the mask changes.
    _batch.Flush();
    _batch.mask = nullptr;
    // Returning here leaves the mask null, and Paint then skips renderers that show only inside a
    // mask.
    if (!Service<DrawList>().UsesMasks() || Roster<SpriteMask>::Members().empty())
        return;
    // Of the surface's size and drawn with the same transform, so each of its pixels matches one
    // of the surface.
    Texture& mask = _targets.Borrow(surface.area.width, surface.area.height);
    _batch.Begin(Surface::Of(mask), toClip);
    _batch.Clear(Color::Clear());
    Painter painter(_batch);
    std::optional<Rect> area;
    for (const SpriteMask* shape : Roster<SpriteMask>::Members()) {
        if (!shape->sprite)
            continue;
        painter.SetTransform(shape->Transform().Matrix());
        painter.Draw(*shape->sprite, shape->sprite->Bounds(), Color::White());
        const Rect box = BoxAround(shape->sprite->Bounds(), shape->Transform().Matrix());
        // The first box is joined with itself: starting from a default Rect could draw that Rect's
        // place into the area.
        area = box.Joined(area.value_or(box));
    }
    _batch.mask = &mask;
    _maskedArea = area.value_or(Rect());
}

void Pipeline::Paint(std::span<const DrawList::Entry> entries, std::optional<int> viewGroup) {
    Painter painter(_batch);
    for (const DrawList::Entry& entry : entries) {
        Renderer& renderer = *entry.renderer;
        const bool isInsideMask = renderer.maskInteraction == MaskInteraction::VisibleInsideMask;
        // Without a view group the renderer's own group is compared with itself, so none is left
        // out.
        if (renderer.viewGroup != viewGroup.value_or(renderer.viewGroup) || (isInsideMask && !_batch.mask))
            continue;
        // Replaces the whole style, so nothing the last renderer set in it carries over. Clip and
        // material therefore follow it.
        _batch.style = {.masking = _batch.mask ? renderer.maskInteraction : MaskInteraction::None};
        if (isInsideMask)
            painter.SetClip(_maskedArea);
        painter.SetMaterial(renderer.material.get());
        painter.SetTransform(renderer.Transform().Matrix());
        Contain([&] { return renderer.Description() + " failed to paint"; }, [&] { renderer.Paint(painter); });
    }
}

} // namespace Engine
