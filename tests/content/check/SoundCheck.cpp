#include "content/check/SoundCheck.h"

#include "content/check/AssetCheck.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Sound.h"
#include "engine/core/Application.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "framework/config/Character.h"
#include "framework/files/CsvUtil.h"
#include "framework/utility/ConstRef.h"
#include "game/audio/AudioManager.h"
#include "platform/Files.h"

#include <regex>

namespace Testing {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "event:/";
constexpr std::string_view kAmbienceBank = "Sounds/Ambience/Ambience.bank.json";

void CheckPathsInLine(const std::string& line, const Script::Place& place, Findings& findings) {
    static const std::regex quotedPath(R"x("(event:/[^"]+)")x");
    if (line.find(kPrefix) == std::string::npos || Trim(line).starts_with("//"))
        return;
    for (std::sregex_iterator match(line.begin(), line.end(), quotedPath); match != std::sregex_iterator(); ++match)
        findings.Try(place, [&] { RequireSoundEvent(match->str(1)); });
}

/// `shownFrom` is the folder that the findings' file names start in.
void CheckPathsInFolder(const fs::path& folder, const fs::path& shownFrom, Findings& findings) {
    for (const auto& entry :
         fs::recursive_directory_iterator(folder, fs::directory_options::follow_directory_symlink)) {
        const fs::path extension = entry.path().extension();
        if (extension != ".json" && extension != ".h" && extension != ".cpp")
            continue;
        const std::string text = Platform::ReadFile(entry.path());
        Script::Place place{entry.path().lexically_relative(shownFrom).string()};
        for (const std::string_view line : Split(text, '\n')) {
            ++place.line;
            CheckPathsInLine(std::string(line), place, findings);
        }
    }
}

void CheckBanks(Findings& findings) {
    for (const SoundEvent* event : Audio::AllEvents()) {
        for (const SoundLayer& layer : event->layers) {
            if (!Assets::Find<Sound>(layer.sound))
                findings.Add(PlaceOfEvent(*event), fmt::format("there is no sound \"{}\"", layer.sound));
        }
    }
}

/// A speaker in a speech bubble has a voice, and every voice is an event.
void CheckVoices(Findings& findings) {
    using namespace Orvane::Utility;
    for (const auto& speaker : CsvUtil::ReadAsBean<Orvane::Kit::Character>(ConstRef::CharacterConfigPath())) {
        if (!speaker.VoicePath.empty())
            findings.Try(PlaceOfText("Config/character.csv", speaker.VoicePath),
                         [&] { RequireSoundEvent(speaker.VoicePath); });
        else if (speaker.DialogViewType == Orvane::DialogViewType::Default)
            findings.Add(PlaceOfText("Config/character.csv", speaker.Key + ','),
                         fmt::format("{} speaks in bubbles, but has no voice", speaker.Key));
    }
}

/// Each place that the game gives an ambience, for its scenes and for the states of the repair room, has a layer of
/// the ambience that plays there.
void CheckPlaces(Findings& findings) {
    using Orvane::Kit::AmbState;
    using Orvane::Kit::AudioManager;
    std::vector<std::pair<std::string, AmbState>> places;
    for (const std::string& address : Assets::List(Scenes::kAssetKind, "Scenes")) {
        const std::string scene = fs::path(address).filename().string();
        places.emplace_back(fmt::format("the scene {}", scene), AudioManager::MatchAmbState(scene));
    }
    for (const auto state : EnumValues<Orvane::FixSystem::FixState>())
        places.emplace_back(fmt::format("the repair room's {}", EnumName(state)), AudioManager::MatchAmbState(state));

    const auto events = Audio::AllEvents();
    const auto ambience = std::ranges::find_if(
        events, [](const SoundEvent* event) { return PlaceOfEvent(*event).file == kAmbienceBank; });
    if (ambience == events.end()) {
        findings.Add(fmt::format("{}: there is no ambience", kAmbienceBank));
        return;
    }
    const std::string parameter(AudioManager::kAmbStateName);
    for (const auto& [where, place] : places) {
        const bool heard = std::ranges::any_of((*ambience)->layers, [&](const SoundLayer& layer) {
            const auto when = layer.when.find(parameter);
            return when == layer.when.end() ||
                   std::ranges::find(when->second, static_cast<float>(place)) != when->second.end();
        });
        if (!heard)
            findings.Add(PlaceOfEvent(**ambience),
                         fmt::format("no layer of {} plays in {}, at {} {} ({})", (*ambience)->path, where, parameter,
                                     static_cast<int>(place), EnumName(place)));
    }
}

} // namespace

void CheckSounds(const fs::path& sourceFolder, Findings& findings) {
    const fs::path& content = Application::Current().ContentFolder();
    CheckBanks(findings);
    CheckVoices(findings);
    CheckPlaces(findings);
    CheckPathsInFolder(content, content, findings);
    CheckPathsInFolder(sourceFolder, sourceFolder.parent_path(), findings);
}

Script::Place PlaceOfEvent(const SoundEvent& event) {
    for (const std::string& bank : Assets::List({".bank.json", ""}, "Sounds")) {
        const std::string file = bank + ".bank.json";
        if (Platform::ReadFile(Assets::PathOf(file).value()).find('"' + event.path + '"') != std::string::npos)
            return PlaceOfText(file, '"' + event.path + '"');
    }
    return {"Sounds", 0};
}

void RequireSoundEvent(std::string_view path) {
    const std::string whole = fmt::format("{}{}", path.starts_with(kPrefix) ? "" : kPrefix, path);
    Require(Audio::FindEvent(whole) != nullptr, "sound event", whole);
}

} // namespace Testing
