/*
 * Reads the dialogue's words as names of times and weathers and hands the values to the scene's
 * EnvironmentManager. A command changes nothing if one of its words does not parse or if there is
 * no manager.
 */
#include "stage/environment/EnvironmentQuindleCommand.h"

#include "stage/CommandChecks.h"
#include "stage/environment/EnvironmentManager.h"

namespace Orvane::EnvironmentQuindleCommand {
namespace {

std::optional<TimesOfDay> ParseTime(const std::string& text) {
    return ParseEnumArgument<TimesOfDay>(text, text + "是不存在的时间");
}

std::optional<Weather> ParseWeather(const std::string& text) {
    return ParseEnumArgument<Weather>(text, text + "是不存在的天气");
}

} // namespace

void InitEnvironment(const std::string& timeOfDay, const std::string& weatherType) {
    const auto time = ParseTime(timeOfDay);
    // The weather is parsed only after a good time, so of two bad words just the first is looked
    // at.
    const auto weather = time ? ParseWeather(weatherType) : std::nullopt;
    // The manager is fetched only if both words parsed, so inside the branch both optionals hold a
    // value.
    if (const auto manager = weather ? ManagerOnStage<EnvironmentManager>() : nullptr)
        manager->InitEnvironment(*time, *weather);
}

void SetTimeOfDay(const std::string& timeOfDay) {
    const auto time = ParseTime(timeOfDay);
    if (const auto manager = time ? ManagerOnStage<EnvironmentManager>() : nullptr)
        manager->SetTimeOfDay(*time);
}

void SetWeather(const std::string& weatherType) {
    const auto weather = ParseWeather(weatherType);
    if (const auto manager = weather ? ManagerOnStage<EnvironmentManager>() : nullptr)
        manager->SetWeather(*weather);
}

} // namespace Orvane::EnvironmentQuindleCommand
