// Finds the enabled colliders at a point of the world. The answer follows every move at once, with no step between.
#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

#include <vector>

namespace Engine::Physics {

/// Units a second, each second.
constexpr float kGravity = -9.81f;

/// Replaces the contents of `found`, so that a caller who keeps it allocates nothing. In the order they were enabled.
void CollidersAt(Vec2 point, std::vector<Collider*>& found);
/// The one nearest to the camera (the lowest z), and of those the one enabled last. Empty when there is none.
Ref<Collider> Pick(Vec2 point);

} // namespace Engine::Physics
