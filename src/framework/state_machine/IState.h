// One state of a `StateMachine<T>`. The machine makes a new object for every switch and keeps it alive while its
// routines run.
#pragma once

#include "engine/routine/Routine.h"

#include <string>

namespace Orvane::Framework {

template <class T>
class IState {
public:
    virtual ~IState() = default;

    /// The value that this object stands for.
    virtual T GetState() const = 0;
    /// Takes the argument of the switch that made this state.
    virtual void SetArgs(const std::string& /*args*/) {}
    virtual Engine::Routine Enter() = 0;
    virtual Engine::Routine Exit() { co_return; }
};

} // namespace Orvane::Framework
