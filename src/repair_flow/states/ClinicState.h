// The view of the patient in the clinic, in which a repair scene begins.
#pragma once

#include "repair/clinic/ClinicSystem.h"
#include "repair_flow/states/StateSteps.h"

namespace Orvane::FixSystem {

class ClinicState final : public Framework::IState<FixState> {
public:
    FixState GetState() const override { return FixState::Clinic; }

    Routine Enter() override {
        co_await StateSteps::Camera(CameraEnum::Clinic);
        if (const auto clinic = SystemDic().Get<ClinicSystem>())
            StateSteps::LoadBubbles(clinic->bubbleSlotGroup);
    }
};

} // namespace Orvane::FixSystem
