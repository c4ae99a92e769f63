// The vision module: from the board, its cover opens and the view goes deep into what the patient sees. Leaving closes
// the view and the cover again.
#pragma once

#include "repair_flow/states/StateSteps.h"

namespace Orvane::FixSystem {

class EyeState final : public Framework::IState<FixState> {
public:
    static constexpr const char* kHalfOpenCover = "Art/Fix/Ruvaru/Eye/视觉模块盖子打开A";
    static constexpr const char* kOpenCover = "Art/Fix/Ruvaru/Eye/视觉模块盖子打开B";
    static constexpr const char* kClosedCover = "Art/Fix/Ruvaru/Eye/视觉模块盖子关闭";

    FixState GetState() const override { return FixState::Eye; }
    Routine Enter() override;
    Routine Exit() override;
};

} // namespace Orvane::FixSystem
