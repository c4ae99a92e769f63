// What lies under a point of the screen: graphics that are pointer targets, and colliders, in the order they are drawn.
// A collider counts as drawn where its object's renderer is, or else the first one below or above it.
#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>
#include <vector>

namespace Engine {

class Canvas;

namespace Pointing {

/// The object that a press at this point would hit, or none.
Ref<SceneObject> ObjectAt(Vec2 screenPoint);

/// The pointer targets of one canvas at this point, topmost first.
std::vector<SceneObject*> GraphicsAt(const Canvas& canvas, Vec2 screenPoint);

/// A point at which the pointer hits this object or, failing that, one of its descendants; as near the middle as can
/// be. None when it is hidden, covered or off the screen.
std::optional<Vec2> PointOn(const SceneObject& object);

/// Canvases answer from what they showed last. This makes them catch up with the changes since.
void RefreshCanvases();

} // namespace Pointing
} // namespace Engine
