/*
 * Looks for sounds that are named but do not exist, in the banks, in the characters' voices and in
 * quoted event paths throughout the content and source folders. It also gathers every value that
 * scenes, repair states and scripts give the ambience, and checks that some layer plays at each.
 * RequireSoundEvent and PlaceOfEvent serve the other checks too: the first throws a Mistake, so it
 * belongs inside Findings::Try, and the second finds where a bank declares an event.
 */
#include "content/check/SoundCheck.h"

#include "content/check/AssetCheck.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Sound.h"
#include "engine/core/Application.h"
#include "engine/core/ParseEnum.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "framework/config/Character.h"
#include "framework/files/CsvUtil.h"
#include "framework/utility/ConstRef.h"
#include "game/audio/AudioManager.h"
#include "platform/Files.h"
#include "repair_flow/states/CutState.h"

#include <regex>

namespace Testing {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "event:/";
constexpr std::string_view kAmbienceBank = "Sounds/Ambience/Ambience.bank.json";

void CheckPathsInLine(const std::string& line, const Script::Place& place, Findings& findings) {
    // Static, so that the expression is compiled once and not for every line. The x delimiter is
    // needed because the pattern itself contains a bracket followed by a quote, which would end a
    // plain raw string.
    static const std::regex quotedPath(R"x("(event:/[^"]+)")x");
    // The plain search comes first and spares most lines the slower regex. Only a line that begins
    // with a comment is left out; a path in a comment after code is still checked.
    if (line.find(kPrefix) == std::string::npos || Trim(line).starts_with("//"))
        return;
    // Each path has its own Try, so a line with two unknown events gives two findings.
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
        // The pieces are views into `text`, which must outlive the loop.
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

/// A value of the ambience's "scene", where it is set and what sets it.
struct AmbiencePlace {
    Script::Place place;
    std::string where;
    float value = 0;
};

/// The scenes, and the repair room's states: a cut state sets a value of its own once its module is close.
std::vector<AmbiencePlace> PlacesOfTheGame(const Script::Place& bank) {
    using Orvane::Kit::AudioManager;
    std::vector<AmbiencePlace> places;
    // A scene's value comes from the game's code and not from a file with a line, so the finding
    // points to the ambience's bank, where a layer would be added.
    for (const std::string& address : Assets::List(Scenes::kAssetKind, "Scenes")) {
        const std::string scene = fs::path(address).filename().string();
        places.push_back(
            {bank, fmt::format("the scene {}", scene), static_cast<float>(AudioManager::MatchAmbState(scene))});
    }
    for (const auto state : EnumValues<Orvane::FixSystem::FixState>()) {
        // The value of a cut state comes first; a state without one falls back to the value
        // matched to it by AudioManager.
        const float value = Orvane::FixSystem::CutState::AmbienceOf(state).value_or(
            static_cast<float>(AudioManager::MatchAmbState(state)));
        places.push_back({bank, fmt::format("the repair room's {}", EnumName(state)), value});
    }
    return places;
}

/// Where a script sets the ambience itself, by name or by the parameter's number.
std::vector<AmbiencePlace> PlacesOfTheScripts() {
    std::vector<AmbiencePlace> places;
    // Drops a place whose value could not be read, so that only known values are compared with the
    // layers.
    const auto note = [&](const Script::Place& place, std::string where, std::optional<float> value) {
        if (value)
            places.push_back({place, std::move(where), *value});
    };
    for (const auto& project : Assets::LoadAll<Script::Project>(Script::Project::kAssetKind.folder)) {
        for (const auto& [name, node] : project->nodes) {
            for (const Script::Step& step : node.steps) {
                const auto* command = std::get_if<Script::Steps::Do>(&step.action);
                // The first word must be fixed text. One with expressions in it cannot be known
                // without running the script.
                if (!command || command->words.empty() || !command->words[0].values.empty())
                    continue;
                const std::string& first = command->words[0].pattern;
                const Script::Place place{node.place.file, step.line};
                // The name is parsed for every command but used only for change_amb. A name that
                // is no AmbState gives no value, so nothing is noted for it here.
                if (const auto state = ParseEnum<Orvane::Kit::AmbState>(first); command->command == "change_amb")
                    note(place, fmt::format("the ambience {} that {} sets", first, project->name),
                         state ? std::optional(static_cast<float>(*state)) : std::nullopt);
                else if (command->command == "set_global_param" && first == Orvane::Kit::AudioManager::kAmbStateName &&
                         command->words.size() > 1)
                    note(place, fmt::format("the value that {} sets", project->name),
                         ParseFloat(command->words[1].pattern));
            }
        }
    }
    return places;
}

/// Each place that the game or a script gives an ambience has a layer of the ambience that plays there.
void CheckPlaces(Findings& findings) {
    const auto events = Audio::AllEvents();
    // The ambience is known by the bank file that declares it, not by its path, and the first
    // event found there is taken.
    const auto ambience = std::ranges::find_if(
        events, [](const SoundEvent* event) { return PlaceOfEvent(*event).file == kAmbienceBank; });
    if (ambience == events.end()) {
        findings.Add(fmt::format("{}: there is no ambience", kAmbienceBank));
        // Without the event there are no layers to compare, and the iterator must not be
        // dereferenced below.
        return;
    }
    std::vector<AmbiencePlace> places = PlacesOfTheGame(PlaceOfEvent(**ambience));
    std::ranges::move(PlacesOfTheScripts(), std::back_inserter(places));
    const std::string parameter(Orvane::Kit::AudioManager::kAmbStateName);
    for (const AmbiencePlace& place : places) {
        const bool heard = std::ranges::any_of((*ambience)->layers, [&](const SoundLayer& layer) {
            const auto when = layer.when.find(parameter);
            // A layer whose `when` does not name the parameter plays at every value. Otherwise the
            // value must be listed: with 1 and 2 listed, a place at 3 does not hear the layer.
            return when == layer.when.end() || std::ranges::find(when->second, place.value) != when->second.end();
        });
        // Serves only to add a name to the message; a number without one is shown alone.
        const auto named = EnumFromNumber<Orvane::Kit::AmbState>(static_cast<int>(place.value));
        if (!heard)
            findings.Add(place.place,
                         fmt::format("no layer of {} plays in {}, at {} {}{}", (*ambience)->path, place.where,
                                     parameter, place.value, named ? fmt::format(" ({})", EnumName(*named)) : ""));
    }
}

} // namespace

void CheckSounds(const fs::path& sourceFolder, Findings& findings) {
    const fs::path& content = Application::Current().ContentFolder();
    CheckBanks(findings);
    CheckVoices(findings);
    CheckPlaces(findings);
    CheckPathsInFolder(content, content, findings);
    // Starting from the parent keeps the folder's own name in the findings: a file x.cpp in the
    // folder src is shown as src/x.cpp.
    CheckPathsInFolder(sourceFolder, sourceFolder.parent_path(), findings);
}

Script::Place PlaceOfEvent(const SoundEvent& event) {
    for (const std::string& bank : Assets::List({".bank.json", ""}, "Sounds")) {
        const std::string file = bank + ".bank.json";
        // The quotes are part of the search, so that "event:/Door" is not found in a bank that has
        // only "event:/DoorOpen".
        if (Platform::ReadFile(Assets::PathOf(file).value()).find('"' + event.path + '"') != std::string::npos)
            return PlaceOfText(file, '"' + event.path + '"');
    }
    return {"Sounds", 0};
}

void RequireSoundEvent(std::string_view path) {
    // Paths may be written with or without the prefix: Door becomes event:/Door, and event:/Door
    // stays as it is. The message shows the whole path in both cases.
    const std::string whole = fmt::format("{}{}", path.starts_with(kPrefix) ? "" : kPrefix, path);
    Require(Audio::FindEvent(whole) != nullptr, "sound event", whole);
}

} // namespace Testing
