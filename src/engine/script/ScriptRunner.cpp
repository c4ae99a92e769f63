/*
 * Runs a dialogue as a routine of this component and announces its start and end. Start,
 * SetProject, OnDisable and a dialogue's own end all go through Stop, whose flag makes completed
 * fire once for a dialogue.
 */
#include "engine/script/ScriptRunner.h"

#include "engine/core/Log.h"
#include "engine/script/Playthrough.h"

#include <fmt/format.h>

namespace Engine::Script {

void ScriptRunner::SetProject(std::shared_ptr<const Project> project) {
    Stop();
    _project = std::move(project);
    lineProvider->SetProject(_project);
}

std::vector<std::string> ScriptRunner::NodeNames() const {
    std::vector<std::string> names;
    if (_project) {
        for (const auto& [name, node] : _project->nodes)
            names.push_back(name);
    }
    return names;
}

void ScriptRunner::Start(std::string_view node) {
    if (!_project || !_project->nodes.contains(node)) {
        Log::Error(fmt::format("The dialogue project \"{}\" has no node '{}'", _project ? _project->name : "", node));
        return;
    }
    // Takes its share of the project and its node before the stop, since a listener to completed
    // may set another project.
    Routine play = Play(_project, &_project->nodes.find(node)->second);
    Stop();
    StopRoutines(); // A listener to that stop may have started a node of its own.
    StartRoutine(std::move(play));
}

void ScriptRunner::Stop() {
    if (!std::exchange(_isRunning, false))
        return;
    // Comes before the signal, or it would also end a node that a listener starts.
    StopRoutines();
    completed.Emit();
}

Routine ScriptRunner::Play(std::shared_ptr<const Project> project, const Node* node) {
    _isRunning = true;
    started.Emit();
    Playthrough playthrough(*project, *node, {variableStorage, lineProvider, lineDisplay, optionDisplay});
    co_await playthrough.Run();
    Stop();
}

} // namespace Engine::Script
