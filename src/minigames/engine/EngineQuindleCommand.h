// The dialogue commands of the engine. Each looks the system up when it runs, and throws if the scene has none.
#pragma once

#include "framework/Basics.h"

namespace Orvane::EngineQuindleCommand {

// These two hold the dialogue for one frame only; the cover moves on by itself.
Routine OpenEngineCover();
Routine CloseEngineCover();

Routine StepOnGas(float targetSpeed, float duration);
void ActivePull();

} // namespace Orvane::EngineQuindleCommand
