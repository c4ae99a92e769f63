/*
 * Goes over a project's lines twice. The first pass checks each line's properties and its escaped
 * display text, and the second compares the lines with the string table of each further language,
 * in both directions. Property checks throw a Mistake that Findings::Try turns into a finding at
 * the line, while the other checks add their findings directly.
 */
#include "content/check/LineCheck.h"

#include "content/check/ArgumentCheck.h"
#include "content/check/SoundCheck.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "engine/locale/Localization.h"
#include "engine/locale/StringTableCheck.h"
#include "framework/config/ConfigUtil.h"
#include "framework/utility/CommonUtil.h"
#include "presentation/localization/LocalizationKit.h"

#include <ranges>

namespace Testing {
namespace {

using namespace Engine;
using namespace Engine::Script;

void CheckSpeaker(const std::string& key) {
    Require(Orvane::Kit::ConfigUtil::Instance().TryGetCharacter(key).has_value(), "speaker", key);
    Require(Orvane::Framework::LocalizationKit::ActorTable()[key] != nullptr, "name in ActorName for", key);
}

// The chain ends in a Require on the names that need no check of their value, so a property name
// that is new to the game is a finding until it is added here.
void CheckProperty(const Property& property) {
    const auto& [name, text, integer] = property;
    if (name == kSpeakerProperty)
        CheckSpeaker(text);
    else if (name == "role")
        RequireEnum<Orvane::ActorRole>(text);
    else if (name == "dialogViewType")
        RequireEnum<Orvane::DialogViewType>(text);
    else if (name == "voicePath")
        RequireSoundEvent(text);
    else if (name == "bubbleIdx")
        Require(ParseInt(text).has_value(), "bubble index", text);
    else
        Require(name == "nameColor" || name == "cn" || name == "headPicPath", "speaker property", name);
}

// A missing translation is reported at the script's line, since the table has no place to point
// to. Differing placeholders are reported at the table's entry and name the script's line in the
// message.
void CheckTranslation(const WrittenLine& written, const std::string& file, const StringTable& table,
                      Findings& findings) {
    const StringEntry* entry = table.Find(written.line.id);
    if (!entry)
        findings.Add(written.place, fmt::format("\"{}\" is not in {}", written.line.id, file));
    else if (PlaceholdersOf(entry->value) != PlaceholdersOf(written.line.text))
        findings.Add({file, entry->line}, "the placeholders differ from " + written.place.Text());
}

void CheckLanguage(const Project& project, const std::string& code, Findings& findings) {
    const std::string file = Localization::FileOf(project.name, code);
    const auto table = Service<Localization>().Table(project.name, code);
    // Stands in for a table that could not be had, so that each line of the project is then
    // reported as missing and the second loop finds nothing.
    const StringTable none;
    for (const auto& [id, written] : project.lines)
        CheckTranslation(written, file, table ? *table : none, findings);
    // The other direction: an entry whose ID has no line left in the project.
    for (const auto& [id, entry] : (table ? *table : none).Entries()) {
        if (!project.lines.contains(id))
            findings.Add({file, entry.line}, fmt::format("no line has the ID \"{}\"", id));
    }
}

} // namespace

void CheckLines(const Project& project, Findings& findings) {
    for (const auto& [id, written] : project.lines) {
        for (const Attribute& attribute : written.line.attributes) {
            for (const Property& property : attribute.properties)
                findings.Try(written.place, [&] { CheckProperty(property); });
        }
        for (const std::string& problem : CheckDisplayText(Orvane::Utility::CommonUtil::Escape(written.line.text)))
            findings.Add(written.place, problem);
    }
    // The first locale is the language that the lines themselves are written in, so it has no
    // translation to compare.
    for (const Locale& locale : Service<Localization>().Locales() | std::views::drop(1))
        CheckLanguage(project, locale.code, findings);
}

} // namespace Testing
