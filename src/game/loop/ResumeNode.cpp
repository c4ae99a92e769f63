/*
 * Works out where a save's dialogue would go on, without running that dialogue. It takes the jump
 * that ends the resume node and evaluates its target in a scope that answers from the saved
 * variables. Two exceptions separate the outcomes: a Mistake becomes a DataError, which refuses
 * the save, while NotYetKnown lets it pass.
 */
#include "game/loop/ResumeNode.h"

#include "engine/core/Service.h"
#include "engine/script/CommandTable.h"
#include "engine/script/Project.h"
#include "game/storage/StorageSystem.h"

#include <fmt/format.h>

namespace Orvane {
namespace {

using namespace Engine::Script;

constexpr const char* kResumeNode = "Center";

/// Thrown for a name that only the restored records can work out.
struct NotYetKnown {};

/// Reads the variables as the runner will once they are restored: a saved value of the declared kind, else the
/// starting value.
class SavedScope final : public Scope {
public:
    // Keeps references only, so the project and the variables must outlive the scope.
    SavedScope(const Project& project, const VariableMaps& variables) : _project(project), _variables(variables) {}

    Value Read(const std::string& variable) override {
        // Tested before the declaration is looked up, so that a name read from a save record is
        // not reported as undeclared.
        if (variable.starts_with(StorageSystem::kDataPrefix))
            throw NotYetKnown();
        const auto declared = _project.variables.find(variable);
        if (declared == _project.variables.end())
            throw Mistake(variable + " is not declared");
        const Value& initial = declared->second.initial;
        const std::optional<Value> saved = Saved(variable);
        // A variable declared with a number but saved among the strings is a mistake; the starting
        // value stands in only where nothing was saved.
        if (saved && KindOf(*saved) != KindOf(initial))
            throw Mistake(fmt::format("{} holds {}, but is declared as {}", variable, Describe(KindOf(*saved)),
                                      Describe(KindOf(initial))));
        return saved.value_or(initial);
    }

    Value Call(const std::string& function, std::span<const Value> arguments) override {
        return Engine::Service<CommandTable>().Call(function, arguments);
    }

private:
    template <class Map>
    static std::optional<Value> Find(const Map& map, const std::string& variable) {
        const auto found = map.find(variable);
        return found == map.end() ? std::nullopt : std::optional<Value>(found->second);
    }

    // Searches floats, strings and bools in that order, and the first map that has the name wins.
    std::optional<Value> Saved(const std::string& variable) const {
        std::optional<Value> saved = Find(_variables.floats, variable);
        saved = saved ? saved : Find(_variables.strings, variable);
        return saved ? saved : Find(_variables.bools, variable);
    }

    const Project& _project;
    const VariableMaps& _variables;
};

} // namespace

void RequireResumeNode(const Project& project, const VariableMaps& variables) {
    const auto center = project.nodes.find(kResumeNode);
    if (center == project.nodes.end())
        throw Engine::DataError(fmt::format("its chapter has no node \"{}\"", kResumeNode));
    const std::vector<Step>& steps = center->second.steps;
    const auto* jump = steps.empty() ? nullptr : std::get_if<Steps::GoTo>(&steps.back().action);
    // A node without steps, or one whose last step is not a jump, is accepted as it is.
    if (!jump)
        return;

    SavedScope scope(project, variables);
    std::string node;
    try {
        node = Evaluate(jump->node, scope);
    } catch (const Mistake& mistake) {
        throw Engine::DataError(fmt::format("where {} goes on cannot be worked out: {}", kResumeNode, mistake.what()));
    } catch (const NotYetKnown&) {
        return;
    }
    // With "go to Resume {$gameStage}" and a saved stage "Night", the project must have a node
    // "Resume Night".
    if (!project.nodes.contains(node))
        throw Engine::DataError(fmt::format("its chapter has no node \"{}\" to go on from", node));
}

} // namespace Orvane
