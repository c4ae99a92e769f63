// A piece of a scene that follows the time of day and the weather. The EnvironmentManager above it tells it of both.
#pragma once

#include "framework/Basics.h"

namespace Orvane {

// The names are also the words of the dialogue commands, and animator triggers.
enum class TimesOfDay : std::uint8_t { Day, Evening, Night };
REFLECT_ENUM(TimesOfDay, Day, Evening, Night);

enum class Weather : std::uint8_t { Sunny, Rainy, Snowy };
REFLECT_ENUM(Weather, Sunny, Rainy, Snowy);

class AbsScenePart : public Component {
public:
    /// May come before the part has woken, and comes again when a save is loaded.
    virtual void Init(TimesOfDay time, Weather weather = Weather::Sunny) = 0;
    virtual void OnTimeChange(TimesOfDay time) = 0;
    virtual void OnWeatherChange(Weather weather) = 0;

protected:
    TimesOfDay curTime = TimesOfDay::Day;
    Weather curWeather = Weather::Sunny;
};

} // namespace Orvane
