// The names of the save files, and their order. A name begins with the time, so the newest sorts last.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::SaveFolder {

/// A folder that cannot be made is left for the first write to report.
void Create();

/// "<folder>/20260307-120000_<chapter>_<stage>", without ".json". Whatever the stage, it lies in the folder.
/// The time is the present, unless a save would then pass for newer, as after the clock was set back: then it is one
/// second after that save's.
std::filesystem::path PathFor(std::string_view chapter, std::string_view stage);
/// The second part of the file's name; empty if it has none.
std::string ChapterOf(const std::filesystem::path& savePath);

/// The files that end in ".json". Those whose names begin with no time come last: a player's "backup.json" must not
/// hide all later progress. Throws Platform::FileError if the folder is there but cannot be listed.
std::vector<std::filesystem::path> NewestFirst();

/// Deletes all but the newest `count` saves that the game named, and never the `spared` one nor the newest that reads
/// soundly. No other file in the folder counts, or goes.
void Prune(std::size_t count, const std::filesystem::path& spared);

} // namespace Orvane::SaveFolder
