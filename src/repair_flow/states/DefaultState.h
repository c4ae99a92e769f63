// The repair state in which nothing happens.
#pragma once

#include "framework/state_machine/IState.h"
#include "game/FixState.h"

namespace Orvane::FixSystem {

class DefaultState final : public Framework::IState<FixState> {
public:
    FixState GetState() const override { return FixState::Default; }
    Engine::Routine Enter() override { co_return; }
};

} // namespace Orvane::FixSystem
