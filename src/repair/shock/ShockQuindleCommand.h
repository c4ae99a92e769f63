// The dialogue commands of the defibrillator, with its flashbacks and ending stills. Each looks the defibrillator up
// when it runs, and does nothing, and holds nothing, in a scene without one. Their namespace is
// FixSystem::OpenQuindleCommand, apart from the staged scenes' commands of Orvane::OpenQuindleCommand.
#pragma once

#include "framework/Basics.h"

namespace Orvane::FixSystem::OpenQuindleCommand {

/// Starts the flash and goes on at once.
void PlayShockFlash();
/// The flash together with a flashback; holds the dialogue until the flashback ends.
Routine PlayShockFlashback(std::string imagePath);
Routine TriggerEnding(std::string imagePath, float duration);
Routine StartShock();
Routine StopShock();
Routine AutoChargeAndRelease(float duration);
void StartShockAbnormal();
void StopShockAbnormal();

} // namespace Orvane::FixSystem::OpenQuindleCommand
