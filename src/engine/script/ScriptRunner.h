// Plays the nodes of a project, one dialogue at a time. The scene wires it to the game's storage, line provider and
// views; its commands and functions are those of Service<CommandTable>().
#pragma once

#include "engine/core/Signal.h"
#include "engine/script/Displays.h"
#include "engine/script/LineProvider.h"
#include "engine/script/VariableStorage.h"

namespace Engine::Script {

class ScriptRunner : public Component {
public:
    /// Stops the dialogue that runs.
    void SetProject(std::shared_ptr<const Project> project);
    const Project* CurrentProject() const { return _project.get(); }
    /// Sorted; empty with no project.
    std::vector<std::string> NodeNames() const;

    /// Plays up to the first thing to wait for, in place of any dialogue that runs. An unknown node is logged and
    /// changes nothing.
    void Start(std::string_view node);
    /// Whatever the dialogue waits for is dropped: a line, a choice or a command.
    void Stop();
    bool IsRunning() const { return _isRunning; }

    Signal<> started;
    Signal<> completed; ///< Also on a stop. It no longer runs by then, so a listener may start another node.

    Ref<VariableStorage> variableStorage;
    Ref<LineProvider> lineProvider;
    Ref<LineDisplay> lineDisplay;
    Ref<OptionDisplay> optionDisplay;

private:
    void OnDisable() override { Stop(); }
    Routine Play(std::shared_ptr<const Project> project, const Node* node);

    std::shared_ptr<const Project> _project;
    bool _isRunning = false;

    REFLECT(ScriptRunner, (), variableStorage, lineProvider, lineDisplay, optionDisplay);
};

} // namespace Engine::Script
