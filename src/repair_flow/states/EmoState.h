// The emotion lake, reached by way of the board's head. Leaving it closes the view at once.
#pragma once

#include "minigames/lake/EmoManager.h"
#include "repair_flow/states/StateSteps.h"

namespace Orvane::FixSystem {

class EmoState final : public Framework::IState<FixState> {
public:
    FixState GetState() const override { return FixState::Emo; }

    Routine Enter() override {
        const Ref<EmoManager> emo = SystemDic().Get<EmoManager>();
        co_await StateSteps::BoardView(ModuleState::Head);
        co_await StateSteps::Camera(CameraEnum::Emo);
        co_await StateSteps::Cover(0.5f);
        if (emo)
            emo->OpenView();
        co_await StateSteps::Camera(CameraEnum::EmoDeep);
        co_await StateSteps::Uncover(0.5f);
    }

    Routine Exit() override {
        StateSteps::ResetPlug();
        if (const auto emo = SystemDic().Get<EmoManager>())
            emo->CloseView();
        // The view's own camera went with it, and the main one is off while the deep camera is current: go back to
        // where the view was entered, so that the room shows until the next state moves the camera, if it ever does.
        if (Framework::CameraKit::Instance()->EqualToCameraState(CameraEnum::EmoDeep))
            Framework::CameraKit::Instance()->SwitchCameraSync(CameraEnum::Emo);
        co_return;
    }
};

} // namespace Orvane::FixSystem
