// The close view of the gear train, with the level that the switch names.
#pragma once

#include "minigames/gear/GearSystem.h"
#include "repair_flow/states/StateSteps.h"

namespace Orvane::FixSystem {

class GearState final : public Framework::IState<FixState> {
public:
    FixState GetState() const override { return FixState::Gear; }
    /// The level's key. With none, the level stays as it is.
    void SetArgs(const std::string& args) override { _configKey = args; }

    Routine Enter() override {
        co_await StateSteps::Cover(0.5f);
        co_await StateSteps::BoardView(ModuleState::Body);
        co_await StateSteps::Camera(CameraEnum::Gear);
        co_await StateSteps::Uncover(0.5f);
        if (const auto gears = SystemDic().Get<GearSystem>(); gears && !_configKey.empty()) {
            gears->SetCurDataKey(_configKey);
            gears->LoadLevel();
        }
    }

private:
    std::string _configKey;
};

} // namespace Orvane::FixSystem
