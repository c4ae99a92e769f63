/*
 * Compares two maps of names to texts, one read from a list file and one made from the game's
 * variables or a save's, and reports how they differ. The list is read once, when the condition is
 * made; the variables are fetched anew each time the condition is called. An empty report means
 * that the two agree.
 */
#include "walkthroughs/runner/Variables.h"

#include "engine/core/Strings.h"
#include "engine/script/Value.h"
#include "game/storage/SaveFile.h"
#include "game/storage/StorageSystem.h"
#include "platform/Files.h"

#include <fmt/format.h>

namespace Walkthrough {
namespace {

namespace fs = std::filesystem;
using Listed = std::map<std::string, std::string>;

// Throws on a name without "$", a missing value or a repeated name. A "#" cuts off the rest of its
// line wherever it stands, so no value can hold one.
Listed ReadList(const fs::path& file) {
    Listed listed;
    const std::string text = Platform::ReadFile(file);
    int number = 0;
    for (const std::string_view line : Engine::Split(text, '\n')) {
        ++number;
        const std::string_view statement = Engine::Trim(line.substr(0, line.find('#')));
        if (statement.empty())
            continue;
        const auto [name, value] = Engine::SplitOnce(statement, ' ');
        if (!name.starts_with('$') || Engine::Trim(value).empty() || !listed.emplace(name, Engine::Trim(value)).second)
            throw Failure(fmt::format("{}:{}: expected a new \"$name value\"", file.string(), number));
    }
    return listed;
}

// The three maps share one set of names here: if two hold the same name, a string's text replaces
// a number's, and a bool's replaces both.
Listed AsText(const Orvane::VariableMaps& variables) {
    Listed texts;
    for (const auto& [name, number] : variables.floats)
        texts[name] = Engine::Script::ToText(number);
    for (const auto& [name, text] : variables.strings)
        texts[name] = text;
    for (const auto& [name, truth] : variables.bools)
        texts[name] = Engine::Script::ToText(truth);
    return texts;
}

/// A value that chance decides is listed as "*": the variable must be there, with whatever value.
bool IsSame(const std::string& wanted, const std::string& actual) {
    if (wanted == "*")
        return true;
    // The tolerance applies only when both texts parse as numbers: 0.5 matches 0.5004 but not
    // 0.502. Otherwise the texts must be equal to the letter.
    const auto left = Engine::ParseFloat(wanted);
    const auto right = Engine::ParseFloat(actual);
    return left && right ? std::abs(*left - *right) < 0.001f : wanted == actual;
}

/// Every difference, in the order of the names.
std::string Differences(const Listed& wanted, const Listed& actual) {
    std::vector<std::string> found;
    for (const auto& [name, value] : wanted) {
        const auto held = actual.find(name);
        if (held == actual.end())
            found.push_back(fmt::format("{} is missing", name));
        else if (!IsSame(value, held->second))
            found.push_back(fmt::format("{} is {}, not {}", name, held->second, value));
    }
    // Names that the list lacks are reported after all the missing and differing ones.
    for (const auto& [name, value] : actual)
        if (!wanted.contains(name))
            found.push_back(fmt::format("{} is {}, and not listed", name, value));
    return fmt::format("{}", fmt::join(found, "; "));
}

// The greatest file name in text order wins, whatever the files' dates, so names must sort by age.
// The folder must exist, or the iterator throws.
std::optional<fs::path> NewestSave(std::string_view part) {
    const fs::path folder = Orvane::StorageSystem::Instance()->GetSavePath().parent_path();
    std::optional<fs::path> newest;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.ends_with(".json") && name.find(part) != std::string::npos &&
            (!newest || name > newest->filename().string()))
            newest = entry.path();
    }
    return newest;
}

} // namespace

Condition VariablesAsListed(Words& words, const fs::path& folder) {
    const fs::path file = folder / words.Take("a file of variables");
    std::optional<std::string> part;
    if (words.TakeIf("saved")) {
        words.Expect("in");
        part = words.Take("a part of a save's name");
    }
    // Reading the list in the capture makes a malformed file throw before any check is made. The
    // save is looked up at each call, so one written since the last call is found.
    return [wanted = ReadList(file), part]() -> Verdict {
        std::string source = "the game";
        Orvane::VariableMaps variables;
        if (!part) {
            variables = Orvane::StorageSystem::Instance()->GetAllVariables();
        } else if (const std::optional<fs::path> save = NewestSave(*part)) {
            source = save->filename().string();
            variables = Orvane::SaveFile::Read(*save).variables;
        } else {
            return {false, "no save's name has " + *part};
        }
        const std::string found = Differences(wanted, AsText(variables));
        return {found.empty(), source + ": " + found};
    };
}

} // namespace Walkthrough
