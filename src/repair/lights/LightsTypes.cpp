/*
 * Hands the room's light system to the engine's type registration.
 */
#include "repair/lights/LightsTypes.h"

#include "engine/core/Reflection.h"
#include "repair/lights/FixLightSystem.h"

namespace Orvane {

void RegisterLightsTypes() {
    Engine::RegisterTypes<FixSystem::FixLightSystem>();
}

} // namespace Orvane
