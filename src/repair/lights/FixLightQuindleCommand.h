// The dialogue's commands for the room lights. A name may be in any letter case; one that is unknown is ignored. In a
// scene with no lights a command throws, which the dialogue logs with its line.
#pragma once

#include "framework/Basics.h"

#include <string>

namespace Orvane::FixSystem::FixLightQuindleCommand {

void SetLightState(const std::string& state);
void SetSmallLightState(const std::string& state);
void SetSmallLightStatus(const std::string& status);
void SetEnvironmentLightFlickering(bool isFlickering);
void SetAlarmBlinkSpeed(float speed);
void StopAlarmLight();
Routine StartSystem();

} // namespace Orvane::FixSystem::FixLightQuindleCommand
