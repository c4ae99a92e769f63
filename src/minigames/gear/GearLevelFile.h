// Reads and writes the level files of the gear train. A key is a file's name in the level folder, with or without
// ".json", and cannot lead out of that folder.
#pragma once

#include "minigames/gear/GearSystemData.h"

#include <filesystem>

namespace Orvane::GearLevelFile {

/// Which part of a level must be sound for it to be of use.
enum class Need : bool { Whole, Panel };

std::filesystem::path Folder();
/// None, with the reason in the log, when the file cannot be read or played.
std::optional<GearSystemData> Read(const std::string& key, Need need);
/// Throws when the file cannot be written.
void Write(const std::string& key, const GearSystemData& data);

} // namespace Orvane::GearLevelFile
