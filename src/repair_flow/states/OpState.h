// The patient's staged opening: the view of the opening timeline.
#pragma once

#include "repair_flow/states/StateSteps.h"

namespace Orvane::FixSystem {

class OpState final : public Framework::IState<FixState> {
public:
    FixState GetState() const override { return FixState::Op; }

    Routine Enter() override {
        if (!Framework::CameraKit::Instance()->EqualToCameraState(CameraEnum::Op))
            co_await StateSteps::Camera(CameraEnum::Op);
    }

    Routine Exit() override { co_return; }
};

} // namespace Orvane::FixSystem
