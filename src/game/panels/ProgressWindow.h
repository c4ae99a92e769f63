// Shows a progress dialog while it fills, with a sound, and rolls the strip of text "View/mask/moveText" if it has one.
#pragma once

#include "framework/Basics.h"

#include <string>

namespace Engine {
class ProgressDialog;
}

namespace Orvane::UI {

constexpr const char* kWindowSound = "event:/Scriptal/Ui";

/// The strip's anchored heights.
struct StripTravel {
    float end = 0;  ///< Where it has got to when the bar is full.
    float rest = 0; ///< Where it returns to afterwards.
};

/// Ends when the bar is full, after `duration` scaled seconds.
Routine RunProgressWindow(Ref<Engine::ProgressDialog> window, std::string title, std::string description,
                          float duration, StripTravel travel);

} // namespace Orvane::UI
