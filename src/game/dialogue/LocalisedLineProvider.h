// Fetches each line's text from the string table named after the running project. It owns that table.
#pragma once

#include "engine/script/LineProvider.h"
#include "presentation/localization/LocalizationTable.h"

namespace Orvane {

class LocalisedLineProvider : public Engine::Script::LineProvider {
public:
    void InitStringTable(std::string tableName);
    /// Empty before the first table.
    std::string GetStringTableName() const;

    Engine::Script::LocalizedLine GetLocalizedLine(const std::string& lineId,
                                                   std::vector<std::string> substitutions) const override;
    bool LinesAvailable() const override { return _localizationTable != nullptr; }
    std::string LocaleCode() const override;

    /// Looks up the values that begin "l10n." in the project's table.
    std::vector<std::string> LocalizeSubstitutions(std::vector<std::string> values) const;

private:
    std::string TextOf(const std::string& lineId) const;
    std::vector<std::string> TagsOf(const std::string& lineId) const;

    std::unique_ptr<Framework::LocalizationTable> _localizationTable;
};

} // namespace Orvane
