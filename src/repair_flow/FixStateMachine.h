// The state machine of one repair scene. It notes every request in the save record, and announces every switch as
// EventEnum::FixStateSwitch between the old state's exit and the new one's entry.
#pragma once

#include "framework/state_machine/StateMachine.h"
#include "repair_flow/FixSystemData.h"

namespace Orvane::FixSystem {

class FixStateMachine final : public Engine::Tracked {
public:
    explicit FixStateMachine(std::shared_ptr<FixSystemData> data);

    /// Enters the first state a frame from now, when every system of the scene has registered.
    Routine Init(FixState initState) { return SwitchState(initState, ""); }
    /// A switch to the current state only changes the record. One to a state that this game does not have is an error
    /// in the log, and changes nothing.
    Routine SwitchState(FixState nextState, std::string args);
    Routine QuitState();

    /// Default while there is none.
    FixState CurState() const { return _stateMachine.CurState().value_or(FixState::Default); }

    /// Null for a state that this game does not have. A number that names no state gives the default one.
    static std::unique_ptr<Framework::IState<FixState>> CreateState(FixState state, const std::string& args);

private:
    Framework::StateMachine<FixState> _stateMachine{CreateState};
    std::shared_ptr<FixSystemData> _data;
};

} // namespace Orvane::FixSystem
