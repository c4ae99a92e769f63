/*
 * Adds up the lights of a view and applies them to its picture. The constructor finds the ambient
 * light and the reach of the point lights, and paints a map only if a point light touches the
 * view. Apply then multiplies the picture by the map, or by the plain ambient colour, and adds the
 * halos.
 */
#include "engine/render/Lighting.h"

#include "engine/render/Light2D.h"
#include "engine/render/Painter.h"
#include "engine/render/SoftDot.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

constexpr int kMapDivisor = 4;
constexpr float kMapScale = 0.5f; // The map holds half the light, so that it has room for twice full brightness.

Color Scaled(const Color& light, float by) {
    return (light * by).WithAlpha(1);
}

Color AmbientLight() {
    // Empty means that no global light is enabled, which gives white. Global lights that add up to
    // black give real darkness instead.
    std::optional<Color> sum;
    for (const Light2D* light : Roster<Light2D>::Members())
        if (light->kind == LightKind::Global)
            sum = Scaled(sum.value_or(Color::Black()) + light->color * std::max(light->intensity, 0.0f), 1);
    return sum.value_or(Color::White());
}

bool IsLitPoint(const Light2D& light) {
    return light.kind == LightKind::Point && light.intensity > 0 && light.radius > 0;
}

Rect AreaOf(const Light2D& light) {
    return {Vec2(-light.radius), Vec2(light.radius)};
}

std::optional<Rect> ReachOfPointLights(const Rect& view) {
    std::optional<Rect> reach;
    for (const Light2D* light : Roster<Light2D>::Members()) {
        const Rect box = BoxAround(AreaOf(*light), light->Transform().Matrix());
        if (IsLitPoint(*light) && box.Overlaps(view))
            reach = box.Joined(reach.value_or(box));
    }
    return reach;
}

} // namespace

Lighting::Lighting(QuadBatch& batch, TargetPool& targets, const Surface& surface, const Mat4& toClip)
    : _batch(batch),
      _view(BoxAround({Vec2(-1), Vec2(1)}, glm::inverse(toClip))),
      _ambient(AmbientLight()),
      _reach(ReachOfPointLights(_view)) {
    if (!_reach)
        return;
    // A quarter of each side is enough for soft light: 1920 x 1080 gets a map of 480 x 270.
    _map = &targets.Borrow(surface.area.width / kMapDivisor, surface.area.height / kMapDivisor);
    batch.Begin(Surface::Of(*_map), toClip);
    // White ambient light is stored as 0.5, so a point light that adds another 0.5 reaches 1,
    // which stands for twice full brightness.
    batch.Clear(Scaled(_ambient, kMapScale));
    PaintPointLights([](const Light2D& light) { return light.intensity * kMapScale; });
}

void Lighting::Apply() const {
    const bool isNeutral = _ambient == Color::White();
    _batch.style = {.blend = Blend::Light};
    if (_reach) {
        // Under white ambient light the map changes nothing beyond the point lights' reach, so
        // those pixels are skipped.
        if (isNeutral)
            _batch.style.scissor = _batch.ToPixels(*_reach);
        _batch.Cover(*_map);
        // The halos go straight onto the lit picture, not into the map, so they are not halved by
        // kMapScale. They come after Cover, or the map would multiply them too.
        PaintPointLights([](const Light2D& light) { return light.intensity * light.glow; });
    } else if (!isNeutral) {
        Painter(_batch).Fill(_view, Scaled(_ambient, kMapScale));
    }
}

void Lighting::PaintPointLights(float (*strengthOf)(const Light2D&)) const {
    // Replaces the whole style, including a scissor that Apply has set.
    _batch.style = {.blend = Blend::Additive};
    Painter painter(_batch);
    for (const Light2D* light : Roster<Light2D>::Members()) {
        if (!IsLitPoint(*light) || strengthOf(*light) <= 0)
            continue;
        painter.SetTransform(light->Transform().Matrix());
        painter.Draw(*Service<SoftDot>().sprite, AreaOf(*light), Scaled(light->color, strengthOf(*light)));
    }
}

} // namespace Engine
