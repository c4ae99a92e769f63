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

/// "RPM" in English, 回転 in Japanese, and 转 in Chinese and every other language.
inline std::string TextOf(float revolutionsPerMinute) {
    namespace LocalizationKit = Framework::LocalizationKit;
    const std::string& code = LocalizationKit::CurrentLocale().code;
    const char* format = code == LocalizationKit::kEnglishCode    ? "{0:0} RPM"
                         : code == LocalizationKit::kJapaneseCode ? "{0:0} 回転"
                                                                  : "{0:0} 转";
    return Engine::Format(format, revolutionsPerMinute);
}

} // namespace Orvane::SpeedReading
