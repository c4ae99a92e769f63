// The close view of the engine, reached by way of the board. The story opens its cover and hands over the cord.
#pragma once

#include "repair_flow/states/StateSteps.h"

namespace Orvane::FixSystem {

class EngineState final : public Framework::IState<FixState> {
public:
    FixState GetState() const override { return FixState::Engine; }

    Routine Enter() override {
        co_await StateSteps::BoardView(ModuleState::Body);
        co_await StateSteps::Cover(0.5f);
        co_await StateSteps::Camera(CameraEnum::Engine);
        co_await StateSteps::Uncover(0.5f);
    }

    Routine Exit() override {
        StateSteps::ResetPlug();
        co_return;
    }
};

} // namespace Orvane::FixSystem
