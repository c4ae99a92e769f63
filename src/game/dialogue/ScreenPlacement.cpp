#include "game/dialogue/ScreenPlacement.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "presentation/camera/CameraKit.h"

namespace Orvane {

using Engine::Rect;

namespace {

Vec2 WorldToScreen(Vec2 point) {
    return Vec2(Framework::CameraKit::GetScreenPos(point));
}

Rect ScreenBoxOfWorld(Rect world) {
    const Vec2 corner = WorldToScreen(world.min);
    const Vec2 opposite = WorldToScreen(world.max);
    return {glm::min(corner, opposite), glm::max(corner, opposite)};
}

/// A canvas that is switched off draws nothing, as a panel that is put away keeps its parts active but unseen.
bool Shows(const Ref<Engine::Canvas>& canvas) {
    return canvas && canvas->IsEnabled();
}

std::optional<Rect> ScreenBoxOf(const Engine::UiRect& rect, const Ref<Engine::Canvas>& canvas) {
    if (!Shows(canvas))
        return std::nullopt;
    const Rect world = rect.WorldBounds();
    const std::optional<Vec2> corner = canvas->ToScreen(world.min);
    const std::optional<Vec2> opposite = canvas->ToScreen(world.max);
    if (!corner || !opposite)
        return std::nullopt;
    return Rect{glm::min(*corner, *opposite), glm::max(*corner, *opposite)};
}

/// Where three points land, through a mapping that may show nothing.
template <class ToScreen>
std::optional<std::array<Vec2, 3>> MappingOf(ToScreen toScreen) {
    const std::optional<Vec2> origin = toScreen(Vec2(0, 0));
    const std::optional<Vec2> right = toScreen(Vec2(1, 0));
    const std::optional<Vec2> up = toScreen(Vec2(0, 1));
    if (!origin || !right || !up)
        return std::nullopt;
    return std::array{*origin, *right, *up};
}

std::optional<std::array<Vec2, 3>> WorldMapping() {
    return MappingOf([](Vec2 point) { return std::optional(WorldToScreen(point)); });
}

} // namespace

std::optional<Rect> ScreenPlacement::BoxOf(const SceneObject& object, Vec2 size) {
    return Measure(object, size, PartsOf(object));
}

bool ScreenPlacement::Update(const SceneObject& object, Vec2 size) {
    const std::uint64_t structureVersion = Engine::Scenes::StructureVersion();
    if (std::exchange(_structureVersion, structureVersion) != structureVersion)
        _parts = PartsOf(object);
    const Inputs inputs = Read(object, size, _parts);
    if (inputs == _inputs)
        return false;
    _inputs = inputs;
    _box = Measure(object, size, _parts);
    return true;
}

ScreenPlacement::Parts ScreenPlacement::PartsOf(const SceneObject& object) {
    Parts parts{.rect = object.Get<Engine::UiRect>(), .sprite = object.Get<Engine::SpriteRenderer>()};
    if (parts.rect)
        parts.canvas = object.GetInParents<Engine::Canvas>();
    return parts;
}

std::optional<Rect> ScreenPlacement::Measure(const SceneObject& object, Vec2 size, const Parts& parts) {
    if (size != Vec2(0))
        return ScreenBoxOfWorld(Rect::Around(Vec2(object.Transform().Position()), size));
    if (parts.rect)
        return ScreenBoxOf(*parts.rect, parts.canvas);
    if (parts.sprite)
        return ScreenBoxOfWorld(parts.sprite->WorldBounds());
    return std::nullopt;
}

ScreenPlacement::Inputs ScreenPlacement::Read(const SceneObject& object, Vec2 size, const Parts& parts) {
    Inputs inputs{.size = size, .transformVersion = object.Transform().Version()};
    if (size != Vec2(0)) {
        inputs.view = WorldMapping();
    } else if (parts.rect) {
        inputs.extent = parts.rect->LocalRect();
        if (Shows(parts.canvas))
            inputs.view = MappingOf([&](Vec2 point) { return parts.canvas->ToScreen(point); });
    } else if (parts.sprite) {
        inputs.extent = parts.sprite->LocalBounds();
        inputs.view = WorldMapping();
    }
    return inputs;
}

std::optional<Rect> ScreenBoxOf(const Engine::UiRect& rect) {
    return ScreenBoxOf(rect, rect.Object().GetInParents<Engine::Canvas>());
}

} // namespace Orvane
