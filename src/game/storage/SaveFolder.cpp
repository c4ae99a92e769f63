#include "game/storage/SaveFolder.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "framework/Basics.h"
#include "framework/files/JsonUtil.h"
#include "framework/utility/ConstRef.h"
#include "game/storage/SaveFile.h"
#include "platform/Files.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <cctype>
#include <ctime>

namespace Orvane::SaveFolder {
namespace {

namespace fs = std::filesystem;
using Utility::ConstRef::SaveFilePath;

/// The stage comes from the story, and may be any text.
std::string FitForFileName(std::string_view text) {
    constexpr std::size_t kLongest = 64;
    const auto continuesLetter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80; };
    std::size_t length = std::min(text.size(), kLongest);
    while (length > 0 && length < text.size() && continuesLetter(text[length]))
        --length;

    std::string name(text.substr(0, length));
    const auto isUnfit = [](unsigned char byte) { return byte < ' ' || byte == 0x7F || byte == '/' || byte == '\\'; };
    std::ranges::replace_if(name, isUnfit, '-');
    return name;
}

/// Whether the name begins as the game's stamp does, "yyyyMMdd-HHmmss_", digit for digit. The time reader alone would
/// also take shorter numbers and spaces, and so count and delete a player's file such as "2026111-111111_notes.json".
bool HasStampLayout(std::string_view name) {
    constexpr std::string_view kLayout = "00000000-000000_";
    const auto fits = [](char wanted, char found) {
        return wanted == '0' ? std::isdigit(static_cast<unsigned char>(found)) != 0 : wanted == found;
    };
    return name.size() >= kLayout.size() && std::ranges::equal(kLayout, name.substr(0, kLayout.size()), fits);
}

/// The time that a save's name begins with, counted as if in UTC. None for a name that the game did not give.
std::optional<std::time_t> StampOf(const fs::path& savePath) {
    const std::string name = savePath.filename();
    std::tm fields{};
    if (!HasStampLayout(name) || !strptime(name.c_str(), "%Y%m%d-%H%M%S_", &fields))
        return std::nullopt;
    return timegm(&fields);
}

std::vector<fs::path> NewestOf(std::vector<fs::path> saves) {
    std::erase_if(saves, [](const fs::path& file) { return !file.native().ends_with(Utility::JsonUtil::kJsonSuffix); });
    std::ranges::sort(saves, std::greater(),
                      [](const fs::path& save) { return std::pair(StampOf(save).has_value(), save); });
    return saves;
}

/// A name that the game gave: it begins with the time and ends in ".json". The player's own files stay untouched.
bool IsGameSave(const fs::path& file) {
    return StampOf(file) && file.native().ends_with(Utility::JsonUtil::kJsonSuffix);
}

bool ReadsSoundly(const fs::path& save) {
    try {
        SaveFile::Read(save);
        return true;
    } catch (const std::runtime_error&) { // Platform::FileError or Engine::DataError
        return false;
    }
}

/// The first that can be read, so that a run of damaged saves cannot take the player's last way back. The save just
/// written counts as sound unread. Empty if there is none.
fs::path NewestSound(const std::vector<fs::path>& newestFirst, const fs::path& justWritten) {
    const auto found = std::ranges::find_if(
        newestFirst, [&](const fs::path& save) { return save == justWritten || ReadsSoundly(save); });
    return found == newestFirst.end() ? fs::path() : *found;
}

} // namespace

void Create() {
    std::error_code ignored;
    fs::create_directories(SaveFilePath(), ignored);
}

fs::path PathFor(std::string_view chapter, std::string_view stage) {
    const auto named = [&](const std::string& stamp) {
        return SaveFilePath() / fmt::format("{}_{}_{}", stamp, chapter, FitForFileName(stage));
    };
    fs::path path = named(Engine::Format("{0:yyyyMMdd-HHmmss}", Time::Calendar()));

    const std::vector<fs::path> saves = NewestOf(Platform::FilesIn(SaveFilePath())); // It may take a save all the same.
    const std::optional<std::time_t> newest = saves.empty() ? std::nullopt : StampOf(saves.front());
    if (newest && Utility::JsonUtil::FormatAsJsonPath(path) < saves.front())
        return named(fmt::format("{:%Y%m%d-%H%M%S}", fmt::gmtime(*newest + 1)));
    return path;
}

std::string ChapterOf(const fs::path& savePath) {
    const std::string name = savePath.filename();
    const std::vector<std::string_view> parts = Engine::Split(name, '_');
    return parts.size() < 2 ? std::string() : std::string(parts[1]);
}

std::vector<fs::path> NewestFirst() {
    return NewestOf(Platform::ListFiles(SaveFilePath()));
}

void Prune(std::size_t count, const fs::path& spared) {
    std::vector<fs::path> newestFirst = Platform::RegularFilesIn(SaveFilePath());
    std::erase_if(newestFirst, [](const fs::path& file) { return !IsGameSave(file); });
    if (newestFirst.size() <= count)
        return;
    std::ranges::reverse(newestFirst);
    const fs::path newestSound = NewestSound(newestFirst, spared);
    for (std::size_t index = count; index < newestFirst.size(); ++index) {
        const fs::path& file = newestFirst[index];
        if (std::error_code error; file != spared && file != newestSound && !fs::remove(file, error) && error)
            Log::Warning("Cannot delete " + file.string() + ": " + error.message());
    }
}

} // namespace Orvane::SaveFolder
