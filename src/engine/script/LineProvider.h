// Gives a runner the text of each line in the player's language. The game supplies one.
#pragma once

#include "engine/scene/Component.h"
#include "engine/script/Project.h"

namespace Engine::Script {

struct LocalizedLine {
    std::string id;
    std::string rawText; ///< With {0}, {1}... where the substitutions go.
    std::vector<std::string> substitutions;
    std::vector<std::string> tags;
};

class LineProvider : public Component {
public:
    /// Also makes the lines as they were written the project's string table for the first locale.
    void SetProject(std::shared_ptr<const Project> project);

    virtual LocalizedLine GetLocalizedLine(const std::string& lineId, std::vector<std::string> substitutions) const = 0;
    /// True once the table has loaded, or failed to. The runner holds every line and option set until then, so that
    /// a node started in the frame its table is made never shows a text that is missing only for now.
    virtual bool LinesAvailable() const = 0;
    virtual std::string LocaleCode() const = 0;

protected:
    /// The tags that the script gives the line.
    std::vector<std::string> ProjectTags(std::string_view lineId) const;

private:
    std::shared_ptr<const Project> _project;
};

} // namespace Engine::Script
