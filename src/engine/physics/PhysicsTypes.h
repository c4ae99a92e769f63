#pragma once

namespace Engine {

/// Lets content name the colliders and bodies.
void RegisterPhysicsTypes();

} // namespace Engine
