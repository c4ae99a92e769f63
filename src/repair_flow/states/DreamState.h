// The patient's dream, with its picture and its own speech bubbles. Entered while its camera shows, it does nothing.
#pragma once

#include "repair/open/OpenSystem.h"
#include "repair_flow/states/StateSteps.h"

namespace Orvane::FixSystem {

class DreamState final : public Framework::IState<FixState> {
public:
    FixState GetState() const override { return FixState::Dream; }

    Routine Enter() override {
        if (Framework::CameraKit::Instance()->EqualToCameraState(CameraEnum::DreamCamera))
            co_return;
        co_await StateSteps::Camera(CameraEnum::DreamCamera);
        if (const auto open = SystemDic().Get<OpenSystem>())
            StateSteps::LoadBubbles(open->bubbleSlotGroup);
    }

    Routine Exit() override { co_return; }
};

} // namespace Orvane::FixSystem
