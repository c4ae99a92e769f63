// The UF view: the eye view seen through the patient's UF, whose looks the UF system opens behind the fade.
#pragma once

#include "repair_flow/states/StateSteps.h"

namespace Orvane::FixSystem {

class UfState final : public Framework::IState<FixState> {
public:
    FixState GetState() const override { return FixState::UF; }
    Routine Enter() override;
    Routine Exit() override;
};

} // namespace Orvane::FixSystem
