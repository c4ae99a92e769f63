#include "game/dialogue/ScreenPlacement.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ShownView.h"
#include "engine/ui/UiRect.h"

namespace Orvane {

using Engine::Rect;

namespace {

/// The world that shows the object: that of its sprite's view group, drawn straight onto the screen or into a picture
/// that an image shows; without a sprite, the main camera's.
std::optional<Engine::ShownView> ViewOf(const Ref<Engine::SpriteRenderer>& sprite) {
    if (sprite)
        return Engine::ShownView::Of(sprite->viewGroup);
    const Ref<Engine::Camera> main = Engine::Camera::Main();
    return main ? Engine::ShownView::Of(main->viewGroup) : std::nullopt;
}

std::optional<Rect> ScreenBoxOfWorld(Rect world, const Ref<Engine::SpriteRenderer>& sprite) {
    const std::optional<Engine::ShownView> view = ViewOf(sprite);
    if (!view)
        return std::nullopt;
    const Vec2 corner = view->ToScreen(world.min);
    const Vec2 opposite = view->ToScreen(world.max);
    return Rect{glm::min(corner, opposite), glm::max(corner, opposite)};
}

/// A canvas that is switched off draws nothing, as a panel that is put away keeps its parts active but unseen.
bool Shows(const Ref<Engine::Canvas>& canvas) {
    return canvas && canvas->IsEnabled();
}

/// How points of a canvas reach the screen. A world canvas is drawn by the cameras of its view group, as a sprite is,
/// and so may be shown through a picture.
class CanvasOnScreen {
public:
    explicit CanvasOnScreen(const Engine::Canvas& canvas)
        : _isScreen(canvas.space == Engine::DrawSpace::Screen),
          _world(_isScreen ? std::nullopt : Engine::ShownView::Of(canvas.viewGroup)) {}

    std::optional<Vec2> operator()(Vec2 point) const {
        if (_isScreen)
            return point;
        return _world ? std::optional(_world->ToScreen(point)) : std::nullopt;
    }

private:
    bool _isScreen;
    std::optional<Engine::ShownView> _world;
};

std::optional<Rect> ScreenBoxOf(const Engine::UiRect& rect, const Ref<Engine::Canvas>& canvas) {
    if (!Shows(canvas))
        return std::nullopt;
    const Rect world = rect.WorldBounds();
    const CanvasOnScreen toScreen(*canvas);
    const std::optional<Vec2> corner = toScreen(world.min);
    const std::optional<Vec2> opposite = toScreen(world.max);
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

std::optional<std::array<Vec2, 3>> WorldMapping(const Ref<Engine::SpriteRenderer>& sprite) {
    const std::optional<Engine::ShownView> view = ViewOf(sprite);
    if (!view)
        return std::nullopt;
    return MappingOf([&](Vec2 point) { return std::optional(view->ToScreen(point)); });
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
        return ScreenBoxOfWorld(Rect::Around(Vec2(object.Transform().Position()), size), parts.sprite);
    if (parts.rect)
        return ScreenBoxOf(*parts.rect, parts.canvas);
    if (parts.sprite)
        return ScreenBoxOfWorld(parts.sprite->WorldBounds(), parts.sprite);
    return std::nullopt;
}

ScreenPlacement::Inputs ScreenPlacement::Read(const SceneObject& object, Vec2 size, const Parts& parts) {
    Inputs inputs{.size = size, .transformVersion = object.Transform().Version()};
    if (size != Vec2(0)) {
        inputs.view = WorldMapping(parts.sprite);
    } else if (parts.rect) {
        inputs.extent = parts.rect->LocalRect();
        if (Shows(parts.canvas))
            inputs.view = MappingOf(CanvasOnScreen(*parts.canvas));
    } else if (parts.sprite) {
        inputs.extent = parts.sprite->LocalBounds();
        inputs.view = WorldMapping(parts.sprite);
    }
    return inputs;
}

std::optional<Rect> ScreenBoxOf(const Engine::UiRect& rect) {
    return ScreenBoxOf(rect, rect.Object().GetInParents<Engine::Canvas>());
}

} // namespace Orvane
