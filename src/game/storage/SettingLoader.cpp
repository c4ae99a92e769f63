/*
 * Keeps one settings loader as a service and carries each value from the file to the part of the
 * game it affects. Init builds the loader, which gathers the defaults and makes sure of a file,
 * and then passes every entry to OnSettingChanged. Later writes reach the same function through
 * the container's write event. Reads merge two sources: the file, or the defaults if it cannot be
 * read, and over that the values that could not be stored.
 */
#include "game/storage/SettingLoader.h"

#include "engine/core/Application.h"
#include "engine/core/Fault.h"
#include "engine/core/Strings.h"
#include "framework/events/EnumEventSystem.h"
#include "framework/files/JsonUtil.h"
#include "framework/utility/ConstRef.h"
#include "game/audio/AudioManager.h"
#include "game/storage/DamagedFile.h"
#include "presentation/localization/LocalizationKit.h"

#include <nlohmann/json.hpp>

namespace Orvane {
namespace {

using Entries = SettingLoader::Entries;

constexpr const char* kFileName = "setting.json";

struct CurrentLoader {
    std::unique_ptr<SettingLoader> instance;
};

// Replaces in place, so a key that is already there keeps its position and is not entered twice.
void Set(Entries& entries, const std::string& key, const std::string& value) {
    if (const auto found = std::ranges::find(entries, key, &Entries::value_type::first); found != entries.end())
        found->second = value;
    else
        entries.emplace_back(key, value);
}

std::string GetLanguageBySystemLanguage() {
    using namespace Framework::LocalizationKit;
    const std::string language = Engine::Application::Current().Desktop().Language();
    if (language == "zh")
        return kChineseCode;
    // Any other language falls to English: "fr" is neither "zh" nor "ja", so it gives
    // kEnglishCode.
    return language == "ja" ? kJapaneseCode : kEnglishCode;
}

Entries ReadDefaults() {
    Entries defaults;
    // If the shipped file cannot be read, the assignment never happens and the list stays empty;
    // the language below is still set.
    Engine::Contain("There are no default settings",
                    [&] { defaults = Kit::ConfigContainer(SettingLoader::SettingDefaultPath()).ReadAll(); });
    // Must follow the read, so that the system's language wins over one in the shipped file.
    Set(defaults, SettingLoader::kLanguage, GetLanguageBySystemLanguage());
    return defaults;
}

void ApplyVolume(const std::string& value) {
    const std::optional<float> volume = Engine::ParseFloat(value);
    // A text that is no number leaves the present volume as it is.
    if (!volume)
        Log::Warning(SettingLoader::SettingPath().string() + ": the Volume \"" + value + "\" is no number");
    else if (const auto audio = Kit::AudioManager::Instance())
        audio->SetVolume(*volume);
}

} // namespace

std::filesystem::path SettingLoader::SettingPath() {
    return Utility::ConstRef::PlayerConfigFolder() / kFileName;
}

std::filesystem::path SettingLoader::SettingDefaultPath() {
    return Utility::ConstRef::ShippedConfigFolder() / kFileName;
}

void SettingLoader::Init() {
    std::unique_ptr<SettingLoader>& instance = Service<CurrentLoader>().instance;
    // The constructor is private, so std::make_unique could not call it. The new loader is
    // complete before reset destroys the earlier one.
    instance.reset(new SettingLoader());
    for (const auto& [key, value] : instance->ReadAll())
        OnSettingChanged(key, value);
}

Ref<SettingLoader> SettingLoader::Instance() {
    return Service<CurrentLoader>().instance.get();
}

// The defaults must be there before the body runs, as InitSettingFile writes them out. A failure
// to make the file is contained, and the loader then works from _defaults.
SettingLoader::SettingLoader() : _defaults(ReadDefaults()) {
    Engine::Contain("The settings file was not made", [this] { InitSettingFile(); });
    _container.OnWrite().Connect(*this, OnSettingChanged);
}

/// Afterwards there is a readable file, or this has thrown.
void SettingLoader::InitSettingFile() const {
    if (exists(SettingPath())) {
        try {
            // Read only to see whether it throws; a file that reads well is left untouched.
            _container.Data();
            return;
        } catch (const Engine::DataError& error) { // Not a FileError: the disk may fail while the file is sound.
            // Once the damaged file is out of the way, control falls through and writes the
            // defaults. If it could not be moved, the error goes on to the caller, so that the
            // file is not overwritten.
            if (!SetAsideDamagedFile(SettingPath(), error.what()))
                throw;
        }
    }
    Engine::Json json;
    for (const auto& [key, value] : _defaults)
        json[key] = value;
    Utility::JsonUtil::SaveJObject(json, SettingPath());
}

void SettingLoader::Write(const std::string& propName, const std::string& value) {
    // Drops the older unsaved value first: ReadAll lays _unsaved over the file, so a leftover
    // "0.2" would hide a newly stored "0.8".
    std::erase_if(_unsaved, [&](const auto& entry) { return entry.first == propName; });
    const bool stored = Engine::Contain("The setting was not saved", [&] {
        // The file may have vanished or been damaged since the start, so it is checked before each
        // write.
        InitSettingFile();
        _container.Write(propName, value);
    });
    if (!stored) {
        _unsaved.emplace_back(propName, value);
        // The value is applied although it was not stored. After Dispose this no longer reaches
        // OnSettingChanged.
        _container.OnWrite().Emit(propName, value);
    }
}

std::optional<std::string> SettingLoader::TryRead(const std::string& key) const {
    // Goes through ReadAll, so a value that could not be stored is found before the one in the
    // file.
    const Entries entries = ReadAll();
    const auto found = std::ranges::find(entries, key, &Entries::value_type::first);
    return found == entries.end() ? std::nullopt : std::optional(found->second);
}

Entries SettingLoader::ReadAll() const {
    Entries entries;
    try {
        entries = _container.ReadAll();
    } catch (const std::runtime_error&) {
        // The defaults replace the list as a whole, and only when the read throws. A key missing
        // from a readable file stays missing.
        entries = _defaults; // The start has reported it, or else the next write will.
    }
    for (const auto& [key, value] : _unsaved)
        Set(entries, key, value);
    return entries;
}

float SettingLoader::TextSpeed() {
    const Ref<SettingLoader> settings = Instance();
    return settings ? Engine::ParseFloat(settings->TryRead(kTextSpeed).value_or("")).value_or(1) : 1;
}

void SettingLoader::OnSettingChanged(const std::string& propName, const std::string& value) {
    if (propName == kLanguage)
        Framework::LocalizationKit::SwitchLanguage(value);
    else if (propName == kVolume)
        ApplyVolume(value);
    else if (propName == kTextSpeed)
        Framework::EnumEventSystem::Global().Send(SettingChangeEvent::TextSpeed, value);
    else if (propName != kWindowMode && propName != kResolution)
        Log::Info(propName + "未正确处理");
}

} // namespace Orvane
