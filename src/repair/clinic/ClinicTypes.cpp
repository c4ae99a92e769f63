/*
 * Registers the clinic's component types with the engine's reflection in a single call.
 */
#include "repair/clinic/ClinicTypes.h"

#include "engine/core/Reflection.h"
#include "repair/clinic/CharacterViewer.h"
#include "repair/clinic/ClinicSystem.h"

namespace Orvane {

void RegisterClinicTypes() {
    Engine::RegisterTypes<FixSystem::CharacterViewer, ClinicSystem>();
}

} // namespace Orvane
