// The way into the eye view that the eye and UF states share, once the screen is covered.
#pragma once

#include "repair_flow/states/StateSteps.h"

namespace Orvane::FixSystem::StateSteps {

/// To the eye's deep camera, into the view, and out from behind the cover; the lines then appear in the view.
Routine IntoEyeView();

} // namespace Orvane::FixSystem::StateSteps
