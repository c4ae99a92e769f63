/*
 * Builds each path anew on every call, with the player's files under the application's data folder
 * and the shipped tables under its content folder. Nothing here creates a folder or checks that a
 * path exists.
 */
#include "framework/utility/ConstRef.h"

#include "engine/core/Application.h"

namespace Orvane::Utility::ConstRef {
namespace {

std::filesystem::path GameFolder() {
    return Engine::Application::Current().DataFolder() / "Marrowick";
}

} // namespace

std::filesystem::path SaveFilePath() {
    return GameFolder() / "saves";
}

std::filesystem::path PlayerConfigFolder() {
    return GameFolder() / "Config";
}

std::filesystem::path ShippedConfigFolder() {
    return Engine::Application::Current().ContentFolder() / "Config";
}

std::filesystem::path ChapterProgressPath() {
    return PlayerConfigFolder() / "chapter.json";
}

std::filesystem::path CharacterConfigPath() {
    return ShippedConfigFolder() / "character.csv";
}

// Lies beside the game's own folder, not inside it.
std::filesystem::path LogFilePath() {
    return Engine::Application::Current().DataFolder() / "LogFile";
}

} // namespace Orvane::Utility::ConstRef
