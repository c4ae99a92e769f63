#include "app/Types.h"

#include "engine/physics/PhysicsTypes.h"

namespace Orvane {

void RegisterAllTypes() {
    // The engine.
    Engine::RegisterPhysicsTypes();

    // The kits.

    // The game.
}

} // namespace Orvane
