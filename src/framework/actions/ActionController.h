// The pooled controller behind every started action.
#pragma once

#include "framework/actions/IActionController.h"

namespace Orvane::Kit {

class ActionController final : public IActionController {
public:
    /// A controller for the action's current use, in scaled time.
    static ControllerPtr Allocate(ActionPtr action);

    std::uint64_t ActionID() const override { return _actionID; }
    IAction* Action() const override;
    ActionUpdateModes UpdateMode() const override { return _updateMode; }
    void SetUpdateMode(ActionUpdateModes mode) override { _updateMode = mode; }
    bool Paused() const override;
    void SetPaused(bool paused) override;
    void Reset() override;
    void Deinit() override;
    void Recycle() override;

private:
    struct Pool;

    void Bind(ActionPtr action);

    std::uint64_t _actionID = 0;
    ActionPtr _action;
    ActionUpdateModes _updateMode = ActionUpdateModes::ScaledDeltaTime;
};

} // namespace Orvane::Kit
