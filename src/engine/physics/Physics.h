// Finds the enabled colliders at a point of the world. The answer follows every move at once, with no step between.
#pragma once

#include "engine/physics/Collider.h"

#include <vector>

namespace Engine::Physics {

/// Units a second, each second.
constexpr float kGravity = -9.81f;

/// Replaces the contents of `found`, so that a caller who keeps it allocates nothing. In the order they were enabled.
void CollidersAt(Vec2 point, std::vector<Collider*>& found);

} // namespace Engine::Physics
