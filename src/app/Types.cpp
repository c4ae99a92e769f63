#include "app/Types.h"

#include "engine/physics/PhysicsTypes.h"
#include "engine/script/ScriptTypes.h"

namespace Orvane {

void RegisterAllTypes() {
    // The engine.
    Engine::RegisterPhysicsTypes();
    Engine::RegisterScriptTypes();

    // The kits.

    // The game.
}

} // namespace Orvane
