// The memory projector, reached by way of the board: the projector drops into view, the view opens behind a cover,
// and the lines that follow stand at the projector's bubble slots. Leaving pulls the projector back up.
#pragma once

#include "repair/projector/MemoryProcess.h"
#include "repair_flow/states/StateSteps.h"

namespace Orvane::FixSystem {

class MemoryState final : public Framework::IState<FixState> {
public:
    FixState GetState() const override { return FixState::Memory; }

    Routine Enter() override {
        co_await StateSteps::BoardView();
        if (const auto memory = SystemDic().Get<MemoryProcess>())
            co_await memory->DropMemoryProjector();
        StateSteps::ResetPlug();
        co_await StateSteps::Camera(CameraEnum::Memory);
        co_await StateSteps::Cover(0.5f);
        if (const auto memory = SystemDic().Get<MemoryProcess>())
            memory->OnEnter();
        co_await StateSteps::Uncover(0.5f);
        if (const auto memory = SystemDic().Get<MemoryProcess>())
            StateSteps::LoadBubbles(memory->bubbleSlotGroup);
    }

    Routine Exit() override {
        co_await StateSteps::Cover(0.5f);
        if (const auto memory = SystemDic().Get<MemoryProcess>()) {
            memory->OnExit();
            memory->CloseMemoryView();
        }
        co_await StateSteps::Uncover(0.5f);
        co_await StateSteps::Camera(CameraEnum::BodyModule);
        if (const auto memory = SystemDic().Get<MemoryProcess>())
            memory->PullMemoryProjector();
    }
};

} // namespace Orvane::FixSystem
