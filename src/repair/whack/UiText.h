// The fixed texts of the whack-a-mole game's screens, from the table "UIText" in the player's language.
#pragma once

#include <string>
#include <string_view>

namespace Orvane::FixSystem {

/// A missing entry is a warning, and shows its key.
std::string UiText(std::string_view key);

} // namespace Orvane::FixSystem
