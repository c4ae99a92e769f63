// Lets content name the components of this folder.
#pragma once

namespace Engine {

void RegisterPhysicsTypes();

} // namespace Engine
