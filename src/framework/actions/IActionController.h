// The handle to one use of an action, given to whoever starts it. It may be kept for any length of time: once that use
// has ended, nothing done through it has any effect.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>

namespace Orvane::Kit {

class IAction;
class IActionController;
using ActionPtr = std::shared_ptr<IAction>;
using ControllerPtr = std::shared_ptr<IActionController>;

enum class ActionUpdateModes : std::uint8_t { ScaledDeltaTime, UnscaledDeltaTime };

class IActionController : public std::enable_shared_from_this<IActionController> {
public:
    virtual ~IActionController() = default;

    virtual std::uint64_t ActionID() const = 0;
    /// Null once the object has been reused or the controller recycled.
    virtual IAction* Action() const = 0;
    virtual ActionUpdateModes UpdateMode() const = 0;
    virtual void SetUpdateMode(ActionUpdateModes mode) = 0;
    virtual bool Paused() const = 0;
    virtual void SetPaused(bool paused) = 0;
    /// The runner starts the action afresh at its next step.
    virtual void Reset() = 0;
    /// Stops the action; its finish callback is not called.
    virtual void Deinit() = 0;
    virtual void Recycle() = 0;

    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }
    ControllerPtr IgnoreTimeScale() {
        SetUpdateMode(ActionUpdateModes::UnscaledDeltaTime);
        return shared_from_this();
    }
};

/// What to call when an action has finished: a function that takes the controller, or one that takes nothing.
class FinishCallback {
public:
    FinishCallback() = default;
    template <std::invocable<IActionController&> Function>
    FinishCallback(Function function) : _function(std::move(function)) {}
    template <std::invocable Function>
    FinishCallback(Function function)
        : _function([function = std::move(function)](IActionController&) mutable { function(); }) {}

    void operator()(IActionController& controller) const {
        if (_function)
            _function(controller);
    }

private:
    std::function<void(IActionController&)> _function;
};

} // namespace Orvane::Kit
