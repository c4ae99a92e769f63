// A file of the player's that is damaged is never overwritten: it is moved out of the way, and the game goes on.
#pragma once

#include <filesystem>
#include <string_view>

namespace Orvane {

/// Renames it to "<name>.damaged", numbered if need be, and logs a warning. False if it is still in its place.
bool SetAsideDamagedFile(const std::filesystem::path& file, std::string_view problem);

} // namespace Orvane
