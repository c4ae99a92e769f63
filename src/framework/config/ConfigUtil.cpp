/*
 * Fills two in-memory tables when the singleton starts, characters from a CSV file and sprite
 * groups from JSON, and answers lookups from them. Saving a sprite group updates its table and
 * rewrites the whole file from it, without reading the file again.
 */
#include "framework/config/ConfigUtil.h"

#include "engine/core/Fault.h"
#include "framework/files/CsvUtil.h"
#include "framework/utility/ConstRef.h"
#include "platform/Files.h"

namespace Orvane::Kit {

using Framework::SpriteGroupConfig;
using namespace Utility;

namespace {

std::filesystem::path SpriteGroupPath() {
    return ConstRef::ShippedConfigFolder() / "sprite_group.json";
}

template <class T>
std::optional<T> Lookup(const std::map<std::string, T>& map, const std::string& key) {
    const auto found = map.find(key);
    // The caller gets a copy, so changing it does not alter the table.
    return found == map.end() ? std::nullopt : std::optional(found->second);
}

} // namespace

void ConfigUtil::OnSingletonInit() {
    InitCharacterConfig();
    InitSpriteGroupConfig();
}

void ConfigUtil::InitCharacterConfig() {
    CsvUtil::ReadAsBean<Character>(ConstRef::CharacterConfigPath(), [this](const Character& character) {
        // try_emplace leaves the first row in place and reports false for the second, which turns
        // a repeated key into an error.
        if (!_characters.try_emplace(character.Key, character).second)
            throw Engine::DataError("the key \"" + character.Key + "\" is there already");
    });
}

void ConfigUtil::InitSpriteGroupConfig() {
    Engine::Contain("There are no sprite groups", [this] {
        // The map is read in full before it is assigned, so a fault halfway through leaves the
        // dictionary as it was.
        const Engine::DataDocument table = JsonUtil::ReadDocument(SpriteGroupPath());
        if (const Engine::DataNode root(table); !root.IsNull()) // The format lets an empty table be null.
            _spriteConfigDict = Engine::Read<std::map<std::string, SpriteGroupConfig>>(root);
    });
}

std::optional<Character> ConfigUtil::TryGetCharacter(const std::string& key) const {
    return Lookup(_characters, key);
}

std::optional<SpriteGroupConfig> ConfigUtil::TryGetSpriteConfig(const std::string& key) const {
    return Lookup(_spriteConfigDict, key);
}

void ConfigUtil::SaveSpriteGroupConfig(const SpriteGroupConfig& config) {
    _spriteConfigDict[config.key] = config;
    SaveConfig(_spriteConfigDict, SpriteGroupPath());
}

std::vector<std::string> ConfigUtil::GetFileNames(const Path& folderPath) {
    std::vector<std::string> names;
    for (const Path& file : Platform::FilesIn(folderPath)) {
        // The comparison is case-sensitive, and the names returned keep their suffix.
        if (file.native().ends_with(JsonUtil::kJsonSuffix))
            names.push_back(file.filename());
    }
    return names;
}

} // namespace Orvane::Kit
