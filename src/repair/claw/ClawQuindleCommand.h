// The story's turn at a claw machine that a scene has placed: Space works the claw for a while, and afterwards the
// story asks whether it holds its prize. Without a machine in the loaded scenes each is logged, and the dialogue goes
// on.
#pragma once

#include "framework/Basics.h"

namespace Orvane::ClawQuindleCommand {

/// Lets Space work the claw until a grab has come home, or until `seconds` have passed without one.
Routine PlayClaw(float seconds);
/// Whether the claw holds its target.
bool ClawHoldsPrize();

} // namespace Orvane::ClawQuindleCommand
