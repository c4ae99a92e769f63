/*
 * Holds the current project, offers its lines' texts to the localization as a string table, and
 * looks up a line's tags.
 */
#include "engine/script/LineProvider.h"

#include "engine/core/Service.h"
#include "engine/locale/Localization.h"

namespace Engine::Script {

void LineProvider::SetProject(std::shared_ptr<const Project> project) {
    _project = std::move(project);
    if (!_project)
        return;
    StringTable::EntryMap entries;
    for (const auto& [id, written] : _project->lines)
        entries[id].value = written.line.text;
    auto& localization = Service<Localization>();
    // The written texts go in under the first locale listed, in a table that bears the project's
    // name.
    localization.AddTable(_project->name, localization.Locales().front().code, StringTable(std::move(entries)));
}

std::vector<std::string> LineProvider::ProjectTags(std::string_view lineId) const {
    if (!_project)
        return {};
    const auto written = _project->lines.find(lineId);
    // An unknown line gives an empty list, the same as having no project.
    return written == _project->lines.end() ? std::vector<std::string>() : written->second.line.tags;
}

} // namespace Engine::Script
