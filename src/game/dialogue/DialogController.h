// The game's one way into the story: it starts a chapter's project, starts single nodes for the repair room and the
// mini-games, stops the dialogue and keeps the advance mode. The runner and the line provider are among its children.
#pragma once

#include "framework/events/Subscriptions.h"
#include "framework/singleton/Singleton.h"
#include "game/dialogue/AdvanceMode.h"
#include "game/dialogue/LineSyncToken.h"

#include <functional>
#include <map>
#include <string>

namespace Engine::Script {
class ScriptRunner;
struct Project;
} // namespace Engine::Script

namespace Orvane {

class LineAdvanceInput;
class LocalisedLineProvider;

class DialogController : public Kit::Singleton<DialogController> {
public:
    /// Starts the project at its node "Start", in place of whatever runs.
    void StartDialog(std::shared_ptr<const Engine::Script::Project> project);
    /// The same at its node "Center", for a restored save.
    void LoadDialog(std::shared_ptr<const Engine::Script::Project> project);
    /// Also clears every dialogue variable, and hides the bubbles and options.
    void StopDialog();

    /// While a dialogue runs the request is dropped with a warning, not queued.
    void StartDialogNode(const std::string& nodeName);
    /// What a caller does at the moment its waiting node is due, with no dialogue running: it writes what the node
    /// reads, and says whether the node should still start, since what the request was for may be gone by then.
    using BeforeNodeStart = std::function<bool()>;

    /// Starts the node once the dialogue that runs now has ended, for a result that the player can bring about while a
    /// line is up; `beforeStart`, when given, runs just before and may call the start off. A second request for a node
    /// that waits takes its place, so that the node runs once; a request made from within `beforeStart` waits for the
    /// node that it comes before; starting or stopping a project drops what waits.
    void StartDialogNodeWhenIdle(const std::string& nodeName, BeforeNodeStart beforeStart = {});
    bool IsDialogRunning() const;
    /// Logs a node that is not there.
    bool CheckIfNodeExistInCurrentQuindleProject(const std::string& nodeName) const;

    void SwitchAutoMode();
    void SwitchQuickMode();
    void ResetAdvanceMode();
    /// The time scale of the mode that is on, to which the end of a pause returns.
    float ModeTimeScale() const;

    /// That of the current line; between lines InOption or Default.
    LineSyncState GetDialogState() const;

    Ref<LineAdvanceInput> lineAdvanceInput;
    AdvanceMode advanceMode;
    std::shared_ptr<LineSyncToken> lineSyncToken; ///< Of the line shown last.
    bool isInOption = false;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void Begin(std::shared_ptr<const Engine::Script::Project> project, std::string_view node);
    void Interrupt();
    Routine StartWhenIdle(std::string nodeName, BeforeNodeStart beforeStart);
    void OnOptionShow() { isInOption = true; }
    void OnOptionSelected(const LineInfo& /*option*/) { isInOption = false; }

    Ref<Engine::Script::ScriptRunner> _dialogueRunner;
    Ref<LocalisedLineProvider> _lineProvider;
    Framework::Subscriptions _subscriptions;
    std::map<std::string, RoutineHandle, std::less<>> _waitingNodes;
    bool _isPreparing = false; ///< While a waiting node's `beforeStart` runs.

    REFLECT(DialogController, (), lineAdvanceInput, SwitchAutoMode, SwitchQuickMode);
};

/// For the devices, which also stand in scenes of their own without the story: each asks the controller as its method
/// of that name does, and does nothing while there is no controller.
void StartNodeIfDialogue(const std::string& nodeName);
void StartNodeWhenIdleIfDialogue(const std::string& nodeName, DialogController::BeforeNodeStart beforeStart = {});
/// False while there is no controller.
bool IsDialogueRunning();
/// Whether the left button's press in this frame belongs to the line that is up (`LineAdvanceInput::TakesThisPress`);
/// false while there is no controller.
bool IsPressForTheLine();

} // namespace Orvane
