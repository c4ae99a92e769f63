/*
 * Sorts every text of each language by the kinds of quotation marks it contains, then reports the
 * texts whose kind is not the most common one. Script lines count for the first locale, and table
 * entries for the locale of their table. All of them must be gathered before Report runs, because
 * the usual kind is known only from the full counts.
 */
#include "content/check/QuoteCheck.h"

#include "engine/core/Service.h"
#include "engine/locale/Localization.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>
#include <utility>

namespace Testing {
namespace {

using Engine::Script::Place;

// A kind with fewer than four marks leaves the other slots empty. Uses must skip those, since a
// search for an empty string succeeds in every text.
struct QuoteKind {
    std::string_view name;
    std::array<std::string_view, 4> marks;
};

// Double quotes only: an apostrophe is not a quote. Japanese nests 『 』 inside 「 」, so the two are one kind.
constexpr std::array<QuoteKind, 3> kKinds{{
    {.name = "\" \"", .marks = {"\""}},
    {.name = "“ ”", .marks = {"“", "”"}},
    {.name = "「 」", .marks = {"「", "」", "『", "』"}},
}};

bool Uses(std::string_view text, const QuoteKind& kind) {
    return std::ranges::any_of(
        kind.marks, [&](std::string_view mark) { return !mark.empty() && text.find(mark) != std::string_view::npos; });
}

/// The places of a language's texts, by the kind of quotes that each uses.
using Quoting = std::array<std::vector<Place>, kKinds.size()>;

// A text with marks of two kinds is noted under both, so it is reported for the rarer one.
void Note(Quoting& quoting, std::string_view text, const Place& place) {
    for (std::size_t kind = 0; kind < kKinds.size(); ++kind) {
        if (Uses(text, kKinds[kind]))
            quoting[kind].push_back(place);
    }
}

void Report(const std::string& language, const Quoting& quoting, Findings& findings) {
    // For counts of 5, 2 and 0 the two texts of the second kind are reported. On a tie max_element
    // returns the first, so the kind that stands earlier in kKinds wins.
    const auto most = std::ranges::max_element(quoting, {}, &std::vector<Place>::size);
    for (std::size_t kind = 0; kind < kKinds.size(); ++kind) {
        // Compares addresses and not sizes, so that a kind tied with the winner is still reported.
        if (&quoting[kind] == &*most)
            continue;
        for (const Place& place : quoting[kind])
            findings.Add(place,
                         fmt::format("quotes with {}, where the other texts in {} quote with {}", kKinds[kind].name,
                                     language, kKinds[static_cast<std::size_t>(most - quoting.begin())].name));
    }
}

} // namespace

void CheckQuotes(std::span<const std::shared_ptr<Engine::Script::Project>> projects, Findings& findings) {
    auto& localization = Engine::Service<Engine::Localization>();
    std::map<std::string, Quoting> byLanguage;
    const std::string& source = localization.Locales().front().code;
    for (const auto& project : projects) {
        // The lines come from the projects themselves, so they are counted even if the source
        // language has no table for them.
        for (const auto& [id, written] : project->lines)
            Note(byLanguage[source], written.line.text, written.place);
    }
    for (const std::string& name : Engine::Localization::TableNames()) {
        for (const Engine::Locale& locale : localization.Locales()) {
            const auto table = localization.Table(name, locale.code);
            // A language may lack a table, which is no finding here.
            if (!table)
                continue;
            const std::string file = Engine::Localization::FileOf(name, locale.code);
            for (const auto& [key, entry] : table->Entries()) {
                if (entry.line > 0) // Not a line of a script, which is counted above.
                    Note(byLanguage[locale.code], entry.value, {file, entry.line});
            }
        }
    }
    for (const auto& [language, quoting] : byLanguage)
        Report(language, quoting, findings);
}

} // namespace Testing
