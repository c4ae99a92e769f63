// A state machine over an enumeration, whose switch is a routine: leave the old state, make the new one, tell the
// listeners, enter it. Switches take turns in the order they were started; one that is stopped or throws gives up its
// turn. A routine keeps what it needs alive, so it may outlast the machine.
#pragma once

#include "engine/core/Signal.h"
#include "framework/state_machine/IState.h"
#include "framework/state_machine/TurnQueue.h"

#include <functional>
#include <memory>
#include <optional>

namespace Orvane::Framework {

template <class T>
class StateMachine {
public:
    /// Makes the state object for a value and hands it the switch's argument.
    using Factory = std::function<std::unique_ptr<IState<T>>(T state, const std::string& args)>;

    explicit StateMachine(Factory createState) { _core->createState = std::move(createState); }

    /// None before the first switch and after `QuitState`.
    std::optional<T> CurState() const {
        return _core->curState ? std::optional(_core->curState->GetState()) : std::nullopt;
    }

    /// Raised when the new state is current and its enter step has not begun.
    Engine::Signal<T>& OnStateSwitch() { return _core->onStateSwitch; }

    Engine::Routine Init(T initState) { return SwitchState(initState, ""); }
    /// Does nothing if that state is current. From an empty machine it first lets a frame pass.
    Engine::Routine SwitchState(T nextState, std::string args) { return Switch(_core, nextState, std::move(args)); }
    /// Leaves the current state and empties the machine, without telling the listeners.
    Engine::Routine QuitState() { return Quit(_core); }

private:
    struct Core {
        Engine::Signal<T> onStateSwitch;
        std::unique_ptr<IState<T>> curState;
        Factory createState;
        TurnQueue turns;
    };

    static Engine::Routine Switch(std::shared_ptr<Core> core, T nextState, std::string args) {
        const TurnQueue::Ticket ticket(core->turns);
        co_await ticket.WaitForTurn();
        if (core->curState && core->curState->GetState() == nextState)
            co_return;
        co_await Leave(core);
        core->curState = core->createState(nextState, args);
        core->onStateSwitch.Emit(nextState);
        co_await core->curState->Enter();
    }

    static Engine::Routine Quit(std::shared_ptr<Core> core) {
        const TurnQueue::Ticket ticket(core->turns);
        co_await ticket.WaitForTurn();
        co_await Leave(core);
        core->curState.reset();
    }

    static Engine::Routine Leave(std::shared_ptr<Core> core) {
        if (core->curState)
            co_await core->curState->Exit();
        else
            co_await Engine::NextFrame();
    }

    std::shared_ptr<Core> _core = std::make_shared<Core>();
};

} // namespace Orvane::Framework
