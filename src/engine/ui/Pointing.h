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

/// Whether the left button went down in this frame on `part` or on something within it: on what lay topmost under the
/// pointer where it went down. Whatever stands over the part there has the press instead: a control, the backdrop of a
/// panel, another part. For the parts that read the button rather than take pointer events, so that a press is never
/// theirs as well as another's.
bool WasPressedOn(const SceneObject& part);

/// Whether the left button went down in this frame on a control of any canvas, or on something within one, by the same
/// rule: what lay topmost where it went down, wherever the pointer is now. A press there is the control's.
bool WasPressedOnControl();

/// The pointer targets of one canvas at this point, topmost first.
std::vector<SceneObject*> GraphicsAt(const Canvas& canvas, Vec2 screenPoint);

/// A point at which the pointer hits this object or, failing that, one of its descendants; as near the middle as can
/// be. None when it is hidden, covered or off the screen.
std::optional<Vec2> PointOn(const SceneObject& object);

/// Canvases answer from what they showed last. This makes them catch up with the changes since.
void RefreshCanvases();

} // namespace Pointing
} // namespace Engine
