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
    /// The runner holds a line until this is true.
    virtual bool LinesAvailable() const = 0;
    virtual std::string LocaleCode() const = 0;

protected:
    /// The tags that the script gives the line.
    std::vector<std::string> ProjectTags(std::string_view lineId) const;

private:
    std::shared_ptr<const Project> _project;
};

} // namespace Engine::Script
