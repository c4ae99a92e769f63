// How every gauge of the game shows a speed: the colours of its segments, and the number under them.
#pragma once

#include "engine/core/Format.h"
#include "framework/Basics.h"
#include "framework/utility/SignalColors.h"
#include "presentation/localization/LocalizationKit.h"

namespace Orvane::SpeedReading {

/// Green at 0, yellow at 1, and red from 2 on.
inline Color ColorAt(float along) {
    using namespace SignalColors;
    return along < 1 ? Engine::Lerp(kGreen, kYellow, along) : Engine::Lerp(kYellow, kRed, along - 1);
}

inline std::string TextOf(float revolutionsPerMinute) {
    const bool isEnglish = Framework::LocalizationKit::CurrentLocale().code == Framework::LocalizationKit::kEnglishCode;
    return Engine::Format(isEnglish ? "{0:0} RPM" : "{0:0} 转", revolutionsPerMinute);
}

} // namespace Orvane::SpeedReading
