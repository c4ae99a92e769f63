// The player's settings: a file of keys and texts, made from the shipped defaults on the first run. Every key is
// applied at the start and again whenever it is written. No operation throws: a damaged file is set aside, and a value
// that cannot be written still holds for the rest of the run.
#pragma once

#include "engine/core/Ref.h"
#include "framework/config/ConfigContainer.h"

namespace Orvane {

class SettingLoader final : public Engine::Tracked {
public:
    using Entries = Kit::ConfigContainer::Entries;

    // The keys of the settings.
    static constexpr const char* kLanguage = "Language";
    static constexpr const char* kVolume = "Volume";
    static constexpr const char* kTextSpeed = "TextSpeed";
    static constexpr const char* kWindowMode = "WindowMode";
    static constexpr const char* kResolution = "Resolution";

    static std::filesystem::path SettingPath();
    static std::filesystem::path SettingDefaultPath();

    /// Makes a new loader in place of any earlier one.
    static void Init();
    /// None before `Init`.
    static Engine::Ref<SettingLoader> Instance();

    void Write(const std::string& propName, const std::string& value);
    std::optional<std::string> TryRead(const std::string& key) const;
    Entries ReadAll() const;
    /// The factor for every typewriter: 1 before `Init`, and for a setting that is missing or no number.
    static float TextSpeed();

    /// From now on a write is stored but not applied.
    void Dispose() { _container.OnWrite().Disconnect(*this); }

private:
    SettingLoader();

    void InitSettingFile() const;
    static void OnSettingChanged(const std::string& propName, const std::string& value);

    Kit::ConfigContainer _container{SettingPath()};
    Entries _defaults;
    Entries _unsaved; ///< What was written in this run, but could not be stored.
};

} // namespace Orvane
