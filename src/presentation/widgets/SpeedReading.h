// How every gauge of the game shows a speed: the colours of its segments, and the number under them.
#pragma once

#include "engine/core/Format.h"
#include "framework/Basics.h"
#include "presentation/localization/LocalizationKit.h"

namespace Orvane::SpeedReading {

/// Green at 0, yellow at 1, and red from 2 on.
inline Color ColorAt(float along) {
    constexpr Color kGreen{0, 1, 0, 1};
    constexpr Color kYellow{1, 235.0f / 255, 4.0f / 255, 1};
    constexpr Color kRed{1, 0, 0, 1};
    return along < 1 ? Engine::Lerp(kGreen, kYellow, along) : Engine::Lerp(kYellow, kRed, along - 1);
}

inline std::string TextOf(float revolutionsPerMinute) {
    const bool isEnglish = Framework::LocalizationKit::CurrentLocale().code == "en";
    return Engine::Format(isEnglish ? "{0:0} RPM" : "{0:0} 转", revolutionsPerMinute);
}

} // namespace Orvane::SpeedReading
