// The dialogue commands that move the camera. The dialogue waits for each.
#pragma once

#include "framework/Basics.h"

#include <string>

namespace Orvane::Framework::CameraCommand {

Routine ReturnInitCamera(float duration);
Routine TransCameraAsync(float x, float y, float targetOrthographicSize, float duration);
Routine ShakeCamera(float duration, float strength, int vibrate);
/// A text that is neither the exact name nor the number of a CameraEnum is only logged.
Routine SwitchCamera(std::string targetStateStr);

} // namespace Orvane::Framework::CameraCommand
