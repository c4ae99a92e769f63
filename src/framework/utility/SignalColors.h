// The plain colours of lamps, gauges and read-outs, wherever a scene sets no others.
#pragma once

#include "engine/core/Math.h"

namespace Orvane::SignalColors {

constexpr Engine::Color kGreen = Engine::Color::FromRgb(0x00ff00);
constexpr Engine::Color kYellow = Engine::Color::FromRgb(0xffeb04);
constexpr Engine::Color kRed = Engine::Color::FromRgb(0xff0000);

} // namespace Orvane::SignalColors
