// The expression view, reached by way of the board's head group. Leaving it closes the view at once, on the deep
// camera, and leaves values, points and plugs as they are.
#pragma once

#include "minigames/expression/ExpressionManager.h"
#include "repair_flow/states/StateSteps.h"

namespace Orvane::FixSystem {

class ExpressionState final : public Framework::IState<FixState> {
public:
    FixState GetState() const override { return FixState::Expression; }

    Routine Enter() override {
        const Ref<ExpressionManager> expression = SystemDic().Get<ExpressionManager>();
        co_await StateSteps::BoardView(ModuleState::Head);
        if (expression)
            expression->OpenView();
        co_await StateSteps::Camera(CameraEnum::Expression);
        co_await StateSteps::Cover(0.5f);
        co_await StateSteps::Camera(CameraEnum::ExpressionDeep);
        co_await StateSteps::Uncover(0.5f);
    }

    Routine Exit() override {
        StateSteps::ResetPlug();
        if (const auto expression = SystemDic().Get<ExpressionManager>())
            expression->CloseView();
        co_return;
    }
};

} // namespace Orvane::FixSystem
