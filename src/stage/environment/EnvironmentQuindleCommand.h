// The dialogue's commands for the time of day and the weather.
#pragma once

#include <string>

namespace Orvane::EnvironmentQuindleCommand {

void InitEnvironment(const std::string& timeOfDay, const std::string& weatherType);
void SetTimeOfDay(const std::string& timeOfDay);
void SetWeather(const std::string& weatherType);

} // namespace Orvane::EnvironmentQuindleCommand
