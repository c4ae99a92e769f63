/*
 * Turns a line id into text, substitutions and tags from the chosen string table. InitStringTable
 * picks the table, but lookups work before it too: the id then stands in for the text, the
 * substitutions stay as given, and only the project's tags are found.
 */
#include "game/dialogue/LocalisedLineProvider.h"

#include "framework/utility/CommonUtil.h"
#include "presentation/localization/LocalizationKit.h"

#include <fmt/format.h>

namespace Orvane {

void LocalisedLineProvider::InitStringTable(std::string tableName) {
    // A later call switches tables: the old one is disposed of before the new one is built.
    if (_localizationTable)
        _localizationTable->Dispose();
    _localizationTable = std::make_unique<Framework::LocalizationTable>(std::move(tableName));
}

std::string LocalisedLineProvider::GetStringTableName() const {
    return _localizationTable ? _localizationTable->TableName() : "";
}

Engine::Script::LocalizedLine LocalisedLineProvider::GetLocalizedLine(const std::string& lineId,
                                                                      std::vector<std::string> substitutions) const {
    // Only the text is escaped here, including the fallbacks that TextOf gives; the substitutions
    // are handed over separately.
    return {lineId, Utility::CommonUtil::Escape(TextOf(lineId)), LocalizeSubstitutions(std::move(substitutions)),
            TagsOf(lineId)};
}

std::string LocalisedLineProvider::LocaleCode() const {
    return Framework::LocalizationKit::CurrentLocale().code;
}

std::vector<std::string> LocalisedLineProvider::LocalizeSubstitutions(std::vector<std::string> values) const {
    if (_localizationTable) {
        for (std::string& value : values)
            value = Framework::LocalizationKit::LocalizeParam(value, *_localizationTable);
    }
    return values;
}

std::string LocalisedLineProvider::TextOf(const std::string& lineId) const {
    if (!_localizationTable)
        return lineId;
    // An empty translation would show as an empty line, with nothing to say what is missing.
    if (const Engine::StringEntry* entry = (*_localizationTable)[lineId]; entry && !entry->value.empty())
        return entry->value;
    // Returned as the line's text, so that a gap shows up in the dialogue itself, with the id to
    // look for.
    return fmt::format("Error: Missing localisation for line {} in string table {}", lineId,
                       _localizationTable->LocaleIdentifier().value_or(""));
}

// Project tags come first, and a tag found in both places is kept twice. An entry with an empty
// text, which TextOf passes over, still gives its tags.
std::vector<std::string> LocalisedLineProvider::TagsOf(const std::string& lineId) const {
    std::vector<std::string> tags = ProjectTags(lineId);
    if (const Engine::StringEntry* entry = _localizationTable ? (*_localizationTable)[lineId] : nullptr)
        tags.insert(tags.end(), entry->tags.begin(), entry->tags.end());
    return tags;
}

} // namespace Orvane
