// The board, where the plug may be used. Entering it in a dark room powers the room up first.
#pragma once

#include "repair_flow/states/StateSteps.h"

namespace Orvane::FixSystem {

class BodyModuleState final : public Framework::IState<FixState> {
public:
    FixState GetState() const override { return FixState::BodyModule; }
    /// The module group to show, by name or number. Anything else leaves the group as it is.
    void SetArgs(const std::string& args) override { _args = args; }
    Routine Enter() override;
    Routine Exit() override;

private:
    std::string _args;
};

} // namespace Orvane::FixSystem
