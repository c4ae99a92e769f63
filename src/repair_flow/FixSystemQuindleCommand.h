// The dialogue commands that move the repair room from one state to the next. The dialogue waits for both.
#pragma once

#include "engine/routine/Routine.h"

#include <string>

namespace Orvane::FixSystem::FixSystemQuindleCommand {

/// "switch_fix_system_to": a state by its exact name or its number, and the argument for it.
Engine::Routine SwitchFixSystemTo(std::string targetStateStr, std::string extraArg);
/// "play_clinic_cut"
Engine::Routine PlayClinicCut();

} // namespace Orvane::FixSystem::FixSystemQuindleCommand
