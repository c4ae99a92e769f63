/*
 * Turns the words of a condition into a function that can be asked again and again.
 * `ReadCondition` takes the first word, finds its reader in `kConditions` and lets that take the
 * words it needs. Words are taken once, while reading; the game is looked at anew on each call.
 * Conditions that ask about a value share `Compare`. Those that match a line, a sound or a log
 * message use it up, so the same condition may hold on one call and not on the next.
 */
#include "walkthroughs/runner/Conditions.h"

#include "engine/audio/Audio.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/graph/Port.h"
#include "engine/graph/SystemManager.h"
#include "engine/scene/PathResolver.h"
#include "engine/scene/Scenes.h"
#include "engine/script/ScriptRunner.h"
#include "platform/Files.h"
#include "walkthroughs/runner/Sight.h"
#include "walkthroughs/runner/Variables.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Walkthrough {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

using Reading = std::function<std::optional<std::string>()>;

/// Reads "is 3", "is above 3" or "is below 3", and holds the reading's text to it.
Condition Compare(Words& words, const Reading& read) {
    words.Expect("is");
    // 1 for above, -1 for below, 0 for equal. It must be read before the wanted value, which the
    // capture below takes while the condition is built.
    const int sign = words.TakeIf("above") ? 1 : words.TakeIf("below") ? -1 : 0;
    return [read, sign, wanted = words.Take("a value")]() -> Verdict {
        const std::optional<std::string> actual = read();
        if (!actual)
            return {false, "there is no such value"};
        const auto left = ParseFloat(*actual);
        const auto right = ParseFloat(wanted);
        // When either side is no number, only a plain "is" can hold, by exact text; "above" and
        // "below" are then false.
        if (!left || !right)
            return {sign == 0 && *actual == wanted, "it is " + *actual};
        // The sign folds both directions into one test: 2.5 "is below 3" gives an excess of -0.5,
        // times -1 is 0.5, which holds. Exactly 3 is neither above nor below 3. Equality allows
        // for rounding, by less than 0.001.
        const float excess = *left - *right;
        return {sign == 0 ? std::abs(excess) < 0.001f : excess * static_cast<float>(sign) > 0, "it is " + *actual};
    };
}

// The script does not say which kind a variable has, so each is tried in turn and the first found
// wins. Without a storage there is no value, and the comparison fails with a message.
std::optional<std::string> ReadVariable(const std::string& name) {
    const auto storage = Scenes::Get<Script::VariableStorage>();
    for (const auto kind : {Script::Kind::Number, Script::Kind::Text, Script::Kind::Truth})
        if (const auto value = storage ? storage->Find(name, kind) : std::nullopt)
            return Script::ToText(*value);
    return std::nullopt;
}

Condition Near(Words& words, Evidence /*evidence*/) {
    const std::string first = words.Take("a target");
    const std::string second = words.Take("a second target");
    // Without "by", 20 is the reach, and the limit itself counts: points at (100, 100) and (112,
    // 116) are exactly 20 apart and are near.
    const float reach = words.TakeIf("by") ? words.TakeNumber("screen points") : 20;
    return [=]() -> Verdict {
        const auto from = Sight::PointOf(first, false);
        const auto to = Sight::PointOf(second, false);
        if (!from || !to)
            return {false, "one of them is not there"};
        return {glm::distance(*from, *to) <= reach, fmt::format("they are {:.0f} apart", glm::distance(*from, *to))};
    };
}

Condition File(Words& words, Evidence /*evidence*/) {
    const std::string name = words.Take("a part of a file's path");
    return [name, text = words.TakeIf("has") ? words.Take("a text") : ""] {
        const fs::path& folder = Application::Current().DataFolder();
        // The path is compared relative to the data folder, so the name of a folder above it
        // cannot match. The file's text comes last, so that only files with a fitting path are
        // read.
        return std::ranges::any_of(fs::recursive_directory_iterator(folder), [&](const fs::directory_entry& entry) {
            return entry.is_regular_file() &&
                   entry.path().lexically_relative(folder).string().find(name) != std::string::npos &&
                   Platform::ReadFile(entry).find(text) != std::string::npos;
        });
    };
}

Condition Variables(Words& words, Evidence evidence) {
    return VariablesAsListed(words, evidence.folder);
}

Condition Not(Words& words, Evidence evidence) {
    // Reads a whole condition after "not", which may itself begin with "not". The inner one keeps
    // its effects: "not line X" uses up X when it finds it, answers no, and may answer yes on the
    // next call.
    return [condition = ReadCondition(words, evidence)] {
        const Verdict verdict = condition();
        return Verdict(!verdict.holds, verdict.found);
    };
}

// No runner counts as no talk, so "idle" holds then too.
bool IsTalking() {
    const auto runner = Scenes::Get<Script::ScriptRunner>();
    return runner && runner->IsRunning();
}

/// For the conditions that take one word.
template <bool (*Holds)(const std::string& word, Evidence evidence)>
Condition OfWord(Words& words, Evidence evidence) {
    // The evidence is copied, but its run, memory and log are references, so these must outlive
    // the condition. The bool becomes a `Verdict` without a finding.
    return [word = words.Take("one more word"), evidence] { return Holds(word, evidence); };
}

template <bool (*Holds)(Evidence evidence)>
Condition OfNothing(Words& /*words*/, Evidence evidence) {
    return [evidence] { return Holds(evidence); };
}

bool Line(const std::string& id, Evidence evidence) {
    return evidence.memory.TakeLine(id);
}

/// Any line, as long as it begins after the condition was read.
Condition NewLine(Words& words, Evidence evidence) {
    words.Expect("line");
    // Compares counts and takes no line, so a later "line" can still match it. If 7 had begun at
    // reading, it holds from the 8th on.
    return [&memory = evidence.memory, before = evidence.memory.LinesBegun()] {
        return Verdict(memory.LinesBegun() > before, "no line has begun");
    };
}

bool Option(const std::string& id, Evidence /*evidence*/) {
    return Sight::PointOfOption(id).has_value();
}

bool Object(const std::string& name, Evidence /*evidence*/) {
    return static_cast<bool>(Scenes::Find(name));
}

// A missing object, port or system means not tied, rather than a failure of its own.
bool Tied(const std::string& port, Evidence /*evidence*/) {
    const Ref<SceneObject> object = Scenes::Find(port);
    const Ref<Graph::Port> end = object ? object->Get<Graph::Port>() : nullptr;
    const Ref<Graph::SystemManager> system = Graph::SystemManager::Find();
    return end && system && system->IsConnected(*end);
}

bool Clickable(const std::string& name, Evidence /*evidence*/) {
    return Sight::PointOf(name, true).has_value();
}

bool Text(const std::string& part, Evidence /*evidence*/) {
    return Sight::ShowsText(part);
}

bool Heard(const std::string& path, Evidence evidence) {
    return evidence.memory.TakeSound(path);
}

// Asks about this moment and uses nothing up, whereas "heard" also matches a sound that has since
// ended.
bool Playing(const std::string& path, Evidence /*evidence*/) {
    return std::ranges::count(Audio::PlayingEvents(), path) > 0;
}

bool Logged(const std::string& text, Evidence evidence) {
    // Takes every entry with the text, so the message must be logged again to match again, and
    // those taken no longer count as problems.
    return evidence.log.Take(text) > 0;
}

bool Opened(const std::string& part, Evidence evidence) {
    const std::vector<std::string>& addresses = evidence.run.desktop.openedAddresses;
    // Only the address opened last is looked at.
    return !addresses.empty() && addresses.back().find(part) != std::string::npos;
}

bool Options(Evidence evidence) {
    return evidence.memory.AreOptionsUp();
}

bool Idle(Evidence /*evidence*/) {
    return !IsTalking();
}

bool Paused(Evidence /*evidence*/) {
    return Time::Scale() == 0;
}

bool Quit(Evidence /*evidence*/) {
    return Application::Current().IsQuitRequested();
}

Condition Field(Words& words, Evidence /*evidence*/) {
    // The place is taken while the arguments are built, thus before `Compare` asks for "is".
    return Compare(words, [place = words.Take("Object:Type.field")] { return ReadField(place); });
}

Condition Volume(Words& words, Evidence /*evidence*/) {
    return Compare(words, [] { return fmt::to_string(Audio::MasterVolume()); });
}

Condition Ambience(Words& words, Evidence /*evidence*/) {
    return Compare(words, [] { return fmt::to_string(Audio::GlobalParameter("scene")); });
}

Condition Window(Words& words, Evidence evidence) {
    // Indexed by the window mode's number, so the order must follow that enum; a mode past the
    // third makes at() throw.
    constexpr std::array kNames{"Windowed", "Maximized", "FullScreen"};
    return Compare(words, [=] { return kNames.at(static_cast<std::size_t>(evidence.run.window.Mode())); });
}

// Names are matched whole, so "option" and "options" do not clash.
constexpr std::pair<std::string_view, Condition (*)(Words&, Evidence)> kConditions[] = {
    {"not", Not},
    {"line", OfWord<Line>},
    {"new", NewLine},
    {"option", OfWord<Option>},
    {"options", OfNothing<Options>},
    {"idle", OfNothing<Idle>},
    {"object", OfWord<Object>},
    {"clickable", OfWord<Clickable>},
    {"tied", OfWord<Tied>},
    {"text", OfWord<Text>},
    {"near", Near},
    {"field", Field},
    {"heard", OfWord<Heard>},
    {"playing", OfWord<Playing>},
    {"volume", Volume},
    {"ambience", Ambience},
    {"paused", OfNothing<Paused>},
    {"window", Window},
    {"file", File},
    {"variables", Variables},
    {"logged", OfWord<Logged>},
    {"opened", OfWord<Opened>},
    {"quit", OfNothing<Quit>},
};

} // namespace

std::optional<std::string> ReadField(std::string_view place) {
    // "Tuner:MemoryProcess.targetFrequency" gives the object Tuner, the component type
    // MemoryProcess and the field targetFrequency.
    const auto [name, member] = SplitOnce(place, ':');
    const auto [type, fieldName] = SplitOnce(member, '.');
    const Ref<SceneObject> object = Scenes::Find(name, Inactive::Include);
    // Each step passes null on, so a wrong object, type or field ends in the one check below.
    Component* component = object ? FindComponentByKey(*object, type) : nullptr;
    const FieldInfo* field = component ? TypeRegistry::Of(*component)->FindField(fieldName) : nullptr;
    if (!field || !field->value->write)
        return std::nullopt;
    const void* value = field->address(AddressOf(*component));
    // An enum reads as its name, so that a script can compare it with a word.
    if (field->value->enumName)
        return std::string(field->value->enumName(value));
    Json json;
    field->value->write(DataWriter(json), value);
    // A string is given without the quotes that dump() would add; with them, a comparison by exact
    // text would fail.
    return json.is_string() ? json.get<std::string>() : json.dump();
}

Condition ReadCondition(Words& words, Evidence evidence) {
    const std::string& first = words.Take("a condition");
    // The name keeps its "$" for the lookup.
    if (first.starts_with('$'))
        return Compare(words, [first] { return ReadVariable(first); });
    for (const auto& [name, read] : kConditions)
        if (name == first)
            return read(words, evidence);
    throw Failure(fmt::format("there is no condition \"{}\"", first));
}

} // namespace Walkthrough
