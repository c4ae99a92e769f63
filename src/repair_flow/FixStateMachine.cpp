/*
 * Maps each FixState to the class that plays it and wraps the generic state machine with the save
 * record. SwitchState first makes sure that the state exists, then writes the record, then lets
 * the inner machine do the switch, which builds its states through CreateState. Every switch of
 * that machine is passed on as a global event.
 */
#include "repair_flow/FixStateMachine.h"

#include "framework/events/EnumEventSystem.h"
#include "repair_flow/states/BodyModuleState.h"
#include "repair_flow/states/ClinicState.h"
#include "repair_flow/states/CutState.h"
#include "repair_flow/states/DefaultState.h"
#include "repair_flow/states/DreamState.h"
#include "repair_flow/states/EmoState.h"
#include "repair_flow/states/EngineState.h"
#include "repair_flow/states/ExpressionState.h"
#include "repair_flow/states/EyeState.h"
#include "repair_flow/states/GearState.h"
#include "repair_flow/states/MemoryState.h"
#include "repair_flow/states/OpState.h"
#include "repair_flow/states/UfState.h"

namespace Orvane::FixSystem {
namespace {

using StatePtr = std::unique_ptr<Framework::IState<FixState>>;

// The one place that ties a state to its class, so a new state needs a case here. The three cuts
// share CutState, which is told which of them it plays.
StatePtr NewState(FixState state) {
    switch (state) {
    case FixState::Default:
        return std::make_unique<DefaultState>();
    case FixState::Clinic:
        return std::make_unique<ClinicState>();
    case FixState::BodyModule:
        return std::make_unique<BodyModuleState>();
    case FixState::Expression:
        return std::make_unique<ExpressionState>();
    case FixState::Engine:
        return std::make_unique<EngineState>();
    case FixState::Gear:
        return std::make_unique<GearState>();
    case FixState::Op:
        return std::make_unique<OpState>();
    case FixState::EmoCut:
    case FixState::MemoryCut:
    case FixState::LogicCut:
        return std::make_unique<CutState>(state);
    case FixState::Dream:
        return std::make_unique<DreamState>();
    case FixState::Emo:
        return std::make_unique<EmoState>();
    case FixState::Memory:
        return std::make_unique<MemoryState>();
    case FixState::Eye:
        return std::make_unique<EyeState>();
    case FixState::UF:
        return std::make_unique<UfState>();
    default:
        // A value with a name but no case gives null, which SwitchState reports as an error. A
        // number outside the enum has no name and falls back to DefaultState.
        return Engine::EnumName(state).empty() ? std::make_unique<DefaultState>() : nullptr;
    }
}

} // namespace

FixStateMachine::FixStateMachine(std::shared_ptr<FixSystemData> data) : _data(std::move(data)) {
    _stateMachine.OnStateSwitch().Connect(
        *this, [](FixState state) { Framework::EnumEventSystem::Global().Send(EventEnum::FixStateSwitch, state); });
}

// The argument is set before the state is handed out, so Enter can already rely on it. Null passes
// through untouched.
StatePtr FixStateMachine::CreateState(FixState state, const std::string& args) {
    StatePtr created = NewState(state);
    if (created)
        created->SetArgs(args);
    return created;
}

Routine FixStateMachine::SwitchState(FixState nextState, std::string args) {
    // This state is made only to see whether there is one, and is dropped at once. Asking before
    // the record is written keeps an impossible state out of the save.
    if (!NewState(nextState)) {
        Log::Error("This game has no repair state " + std::string(Engine::EnumName(nextState)));
        co_return;
    }
    // Written before the wait, so a save made during a long switch holds the target and not the
    // state being left.
    _data->curState = nextState;
    _data->args = args;
    co_await _stateMachine.SwitchState(nextState, args);
}

Routine FixStateMachine::QuitState() {
    _data->curState = FixState::Default;
    co_await _stateMachine.QuitState();
}

} // namespace Orvane::FixSystem
