// The character table and the sprite-group configurations, read once when first asked for, and typed loading and saving
// of other configuration files.
#pragma once

#include "engine/core/Log.h"
#include "framework/config/Character.h"
#include "framework/config/SpriteGroupConfig.h"
#include "framework/files/JsonUtil.h"
#include "framework/singleton/SingletonBase.h"

namespace Orvane::Kit {

class ConfigUtil final : public SingletonBase<ConfigUtil> {
public:
    using Path = std::filesystem::path;

    /// Throws if the character table cannot be read. Unreadable sprite groups are only logged.
    void OnSingletonInit() override;

    std::optional<Character> TryGetCharacter(const std::string& key) const;
    std::optional<Framework::SpriteGroupConfig> TryGetSpriteConfig(const std::string& key) const;
    /// Stores it under its key and writes all of them back.
    void SaveSpriteGroupConfig(const Framework::SpriteGroupConfig& config);

    /// Adds ".json" where it is missing. Any failure is logged and gives none.
    template <class T>
    static std::optional<T> TryLoadConfig(const Path& path) {
        return Try([&] { return Utility::JsonUtil::ReadBean<T>(Utility::JsonUtil::FormatAsJsonPath(path)); });
    }
    template <class T>
    static std::optional<T> TryLoadConfig(const Path& path, std::string_view key) {
        return Try([&] { return Utility::JsonUtil::ReadBean<T>(path, key); });
    }

    /// Adds ".json" where it is missing. Throws if the file cannot be written.
    template <class T>
    static void SaveConfig(const T& bean, const Path& path) {
        Utility::JsonUtil::SaveBean(bean, Utility::JsonUtil::FormatAsJsonPath(path));
    }
    template <class T>
    static void SaveConfig(const T& bean, const std::string& key, const Path& path,
                           Utility::SaveMode saveMode = Utility::SaveMode::Add) {
        Utility::JsonUtil::SaveBean(bean, key, path, saveMode);
    }

    /// The names of the folder's JSON files, sorted.
    static std::vector<std::string> GetFileNames(const Path& folderPath);

private:
    friend SingletonAccess;
    ConfigUtil() = default;

    template <class Read>
    static auto Try(Read read) -> std::optional<decltype(read())> {
        try {
            return read();
        } catch (const std::exception& error) {
            Engine::Log::Info(error.what());
            return std::nullopt;
        }
    }

    void InitCharacterConfig();
    void InitSpriteGroupConfig();

    std::map<std::string, Character> _characters;
    std::map<std::string, Framework::SpriteGroupConfig> _spriteConfigDict;
};

} // namespace Orvane::Kit
