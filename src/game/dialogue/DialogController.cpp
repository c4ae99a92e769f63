/*
 * Drives the script runner and keeps the state that goes with it: the current line's token, the
 * advance mode and the nodes that wait. Begin interrupts whatever runs, then sets the project and
 * its string table before starting a node. Requests for a single node either start at once or wait
 * in a routine until the runner is idle. The runner's start and end are passed on to the global
 * event bus, which in turn tells this class about options and a new game.
 */
#include "game/dialogue/DialogController.h"

#include "engine/script/ScriptRunner.h"
#include "framework/events/EnumEventSystem.h"
#include "game/dialogue/DialogUIManager.h"
#include "game/dialogue/LineAdvanceInput.h"
#include "game/dialogue/LocalisedLineProvider.h"
#include "game/storage/StorageSystem.h"

#include <algorithm>
#include <ranges>

namespace Orvane {
namespace {

using Engine::Script::Project;
using Framework::EnumEventSystem;

// Quick mode speeds up scaled time as a whole: a delay of 2 scaled seconds passes in a quarter of
// a second.
constexpr float kQuickTimeScale = 8;

/// Keeps a flag up for its own life, so that a caller's code that throws does not leave it up for good.
class RaisedWhileAlive {
public:
    explicit RaisedWhileAlive(bool& flag) : _flag(flag) { _flag = true; }
    RaisedWhileAlive(const RaisedWhileAlive&) = delete;
    RaisedWhileAlive& operator=(const RaisedWhileAlive&) = delete;
    // It lowers the flag instead of restoring its old value, so two must not nest on one flag.
    // StartWhenIdle ensures this by waiting until _isPreparing is false.
    ~RaisedWhileAlive() { _flag = false; }

private:
    bool& _flag;
};

} // namespace

void DialogController::StartDialog(std::shared_ptr<const Project> project) {
    Begin(std::move(project), "Start");
}

void DialogController::LoadDialog(std::shared_ptr<const Project> project) {
    Begin(std::move(project), "Center");
}

void DialogController::StopDialog() {
    // The dialogue stops before its variables are cleared, so it does not go on running with them
    // emptied.
    Interrupt();
    StorageSystem::Instance()->Clear();
}

void DialogController::StartDialogNode(const std::string& nodeName) {
    if (_dialogueRunner->IsRunning())
        Log::Warning("对话正在运行中，无法启动新节点: " + nodeName);
    else if (CheckIfNodeExistInCurrentQuindleProject(nodeName))
        _dialogueRunner->Start(nodeName);
}

void DialogController::StartDialogNodeWhenIdle(const std::string& nodeName, BeforeNodeStart beforeStart) {
    if (const auto waiting = _waitingNodes.find(nodeName); waiting != _waitingNodes.end()) {
        waiting->second.Stop();
        _waitingNodes.erase(waiting);
    }
    // The routine may start the node at once, and a request from its `beforeStart` then files its own handle first.
    const RoutineHandle waiting = StartRoutine(StartWhenIdle(nodeName, std::move(beforeStart)));
    // A routine that has already finished must not be filed, or its handle could replace one filed
    // by a newer request.
    if (waiting.IsRunning())
        _waitingNodes[nodeName] = waiting;
}

// The arguments are taken by value, because the routine can outlive the call that started it.
Routine DialogController::StartWhenIdle(std::string nodeName, BeforeNodeStart beforeStart) {
    // Asked for by a command, the dialogue that ran it is still running until the command has returned. Asked for by a
    // `beforeStart`, the node that it comes before has not started yet.
    co_await Until([this] { return !IsDialogRunning() && !_isPreparing; });
    _waitingNodes.erase(nodeName); // no longer waiting: a request from here on is a new one
    bool goesAhead = true;
    if (beforeStart) {
        // The inner scope lowers the flag before the node starts. Requests made meanwhile still
        // wait, now for the dialogue that has begun.
        const RaisedWhileAlive preparing(_isPreparing);
        goesAhead = beforeStart();
    }
    // StartDialogNode checks again, so the node is dropped with a warning if beforeStart itself
    // set a dialogue running.
    if (goesAhead)
        StartDialogNode(nodeName);
}

bool DialogController::IsDialogRunning() const {
    return _dialogueRunner && _dialogueRunner->IsRunning();
}

bool DialogController::CheckIfNodeExistInCurrentQuindleProject(const std::string& nodeName) const {
    // The binary search relies on NodeNames being in ascending order.
    const bool exists = std::ranges::binary_search(_dialogueRunner->NodeNames(), nodeName);
    if (!exists)
        Log::Info("节点 " + nodeName + " 不存在！");
    return exists;
}

void DialogController::SwitchAutoMode() {
    advanceMode.isAuto = !advanceMode.isAuto;
    lineAdvanceInput->SwitchAdvanceHandler(advanceMode.CurrentMode());
}

void DialogController::SwitchQuickMode() {
    advanceMode.isQuick = !advanceMode.isQuick;
    lineAdvanceInput->SwitchAdvanceHandler(advanceMode.CurrentMode());
    Time::SetScale(ModeTimeScale());
}

float DialogController::ModeTimeScale() const {
    return advanceMode.isQuick ? kQuickTimeScale : 1;
}

void DialogController::ResetAdvanceMode() {
    lineSyncToken = nullptr;
    advanceMode = {};
    isInOption = false;
    // This has to agree with the cleared isQuick flag, for which ModeTimeScale also gives 1.
    Time::SetScale(1);
    lineAdvanceInput->ResetAdvanceMode();
}

LineSyncState DialogController::GetDialogState() const {
    // The token stays set after its line has advanced, so an Advanced one counts as no line. The
    // answer then depends on whether options are up.
    if (lineSyncToken && lineSyncToken->state != LineSyncState::Advanced)
        return lineSyncToken->state;
    return isInOption ? LineSyncState::InOption : LineSyncState::Default;
}

void DialogController::OnStart() {
    _dialogueRunner = Object().GetInChildren<Engine::Script::ScriptRunner>();
    _lineProvider = Object().GetInChildren<LocalisedLineProvider>();
    _dialogueRunner->started.Connect(*this, [] { EnumEventSystem::Global().Send(InteractionEventEnum::DialogStart); });
    _dialogueRunner->completed.Connect(*this, [] { EnumEventSystem::Global().Send(InteractionEventEnum::DialogEnd); });
}

void DialogController::OnEnable() {
    auto& bus = EnumEventSystem::Global();
    _subscriptions = {
        bus.Register(GameLoopEnum::GameStart, this, &DialogController::ResetAdvanceMode),
        bus.Register(DialogEventEnum::OptionShow, this, &DialogController::OnOptionShow),
        bus.Register(DialogEventEnum::OptionSelected, this, &DialogController::OnOptionSelected),
    };
}

void DialogController::OnDisable() {
    Framework::UnRegisterAll(_subscriptions);
}

void DialogController::Begin(std::shared_ptr<const Project> project, std::string_view node) {
    Interrupt();
    // The name is read before the project is moved into the runner, which leaves this pointer
    // null.
    const std::string tableName = project ? project->name : "";
    _dialogueRunner->SetProject(std::move(project));
    _lineProvider->InitStringTable(tableName);
    _dialogueRunner->Start(node);
}

/// Leaves nothing of the running dialogue for the player to see or click.
void DialogController::Interrupt() {
    // Waiting routines are stopped before the runner. Once it stands idle, their condition would
    // hold and one could start its node in the middle of a change of project.
    for (RoutineHandle& waiting : std::views::values(_waitingNodes))
        waiting.Stop();
    _waitingNodes.clear();
    _dialogueRunner->Stop();
    DialogUIManager::Instance()->HideDialog();
    lineSyncToken = nullptr;
    lineAdvanceInput->RunLine(nullptr);
    // An interrupted choice brings no selection to clear this flag, and GetDialogState would go on
    // reporting InOption.
    isInOption = false;
}

void StartNodeIfDialogue(const std::string& nodeName) {
    if (const Ref<DialogController> dialogue = DialogController::Instance())
        dialogue->StartDialogNode(nodeName);
}

bool IsDialogueRunning() {
    const Ref<DialogController> dialogue = DialogController::Instance();
    return dialogue && dialogue->IsDialogRunning();
}

bool IsPressForTheLine() {
    const Ref<DialogController> dialogue = DialogController::Instance();
    // The input is a reference set from outside, so it is checked as well as the controller.
    return dialogue && dialogue->lineAdvanceInput && dialogue->lineAdvanceInput->TakesThisPress();
}

void StartNodeWhenIdleIfDialogue(const std::string& nodeName, DialogController::BeforeNodeStart beforeStart) {
    if (const Ref<DialogController> dialogue = DialogController::Instance())
        dialogue->StartDialogNodeWhenIdle(nodeName, std::move(beforeStart));
}

} // namespace Orvane
