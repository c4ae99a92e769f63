// Loads every asset of the running application's content, without waking anything.
#pragma once

#include "content/check/Findings.h"
#include "engine/scene/SceneObject.h"

namespace Testing {

/// Every scene and template that loads, for the other checks to look into.
class Catalogue {
public:
    struct Entry {
        std::string file;
        std::unique_ptr<Engine::SceneObject> root;
    };

    /// Calls visit(file, object) for every object.
    template <class Visit>
    void ForEachObject(Visit visit) const {
        for (const Entry& entry : entries) {
            entry.root->Walk(Engine::Inactive::Include, [&](const Engine::SceneObject& object) {
                visit(entry.file, object);
                return true;
            });
        }
    }

    template <class T, class Predicate>
    bool Has(Predicate matches) const {
        bool found = false;
        ForEachObject([&](const std::string& /*file*/, const Engine::SceneObject& object) {
            for (const Engine::Ref<T>& component : object.GetAll<T>())
                found = found || matches(*component);
        });
        return found;
    }

    /// Whether an object of that name, or with that ending of its path, carries a component of that type.
    bool HasObject(std::string_view name, std::string_view component) const;

    std::vector<Entry> entries;
};

/// What does not load is logged by its loader, with file and line.
Catalogue CheckAssets(Findings& findings);

/// Throws a Mistake unless the text is "l10n." and a key of the Params table.
void RequireParamText(const std::string& text);

/// The place of the first line of a content file that holds `text`.
Engine::Script::Place PlaceOfText(const std::string& file, std::string_view text);

} // namespace Testing
