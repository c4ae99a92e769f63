/*
 * Turns a level key into a path and loads or saves the level found there. Reading and writing both
 * go through PathOf, so a key that leads outside the level folder is logged and then nothing is
 * read or written.
 */
#include "minigames/gear/GearLevelFile.h"

#include "engine/core/Application.h"
#include "engine/core/Reflection.h"
#include "framework/config/ConfigUtil.h"
#include "platform/Files.h"

#include <fmt/format.h>

namespace Orvane::GearLevelFile {
namespace {

std::optional<std::filesystem::path> PathOf(const std::string& key) {
    auto path = Platform::PathInside(Folder(), Utility::JsonUtil::FormatAsJsonPath(key).string());
    if (!path)
        Log::Error(fmt::format("The gear level \"{}\" lies outside the level folder", key));
    return path;
}

} // namespace

std::filesystem::path Folder() {
    return Engine::Application::Current().ContentFolder() / "LevelData/GearSystem/";
}

std::optional<GearSystemData> Read(const std::string& key, Need need) {
    const auto path = PathOf(key);
    if (!path)
        return std::nullopt;
    auto data = Kit::ConfigUtil::TryLoadConfig<GearSystemData>(*path);
    if (!data) {
        Log::Warning("没有找到配置项");
    } else if (const auto fault = need == Need::Whole ? data->FindFault() : data->FindPanelFault()) {
        Log::Error(fmt::format("{}: {}", path->string(), *fault));
        // A level that loaded but failed the check for its need is dropped here, so the caller
        // gets either data that passed that check or nothing.
        data.reset();
    }
    return data;
}

void Write(const std::string& key, const GearSystemData& data) {
    if (const auto path = PathOf(key))
        Kit::ConfigUtil::SaveConfig(data, *path);
}

} // namespace Orvane::GearLevelFile
