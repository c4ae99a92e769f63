// A small job that is stepped once a frame until it finishes. Actions are pooled: one use lasts from `Allocate` to
// `Deinit`, and the identifier tells one use of an object from the next.
#pragma once

#include "engine/core/Ref.h"
#include "framework/actions/IActionController.h"

#include <cstdint>
#include <memory>

namespace Engine {
class Component;
}

namespace Orvane::Kit {

enum class ActionStatus : std::uint8_t { NotStart, Started, Finished };

class IAction : public std::enable_shared_from_this<IAction> {
public:
    virtual ~IAction() = default;

    /// Runs the action on the component's object, for as long as the component lives. The start step runs at once.
    ControllerPtr Start(Engine::Ref<Engine::Component> component, FinishCallback onFinish = {});
    /// Runs the action on the global runner, which outlasts the story's scenes.
    ControllerPtr StartGlobal(FinishCallback onFinish = {});

    /// One step; true if the action finished in it. A finalised action takes no step.
    bool Execute(float dt);
    /// Makes the running step, or else the next, the last.
    void Finish() { _status = ActionStatus::Finished; }
    /// Back to not started and not paused.
    void Reset();
    /// Ends this use, without the finish step, and sends the object back to its pool. Safe inside its own callbacks.
    void Deinit();

    std::uint64_t ActionID() const { return _actionID; }
    ActionStatus Status() const { return _status; }
    bool IsFinalized() const { return _isFinalized; }
    bool Paused() const { return _paused; }
    void SetPaused(bool paused) { _paused = paused; }

protected:
    /// Takes the next identifier and clears what an earlier use left.
    void BeginUse();

    virtual void OnStart() {}
    virtual void OnExecute(float /*dt*/) {}
    virtual void OnFinish() {}
    virtual void OnReset() {}
    /// Stops whatever the action drives.
    virtual void OnDeinit() {}
    /// Drops the callbacks and recycles the object. Follows `OnDeinit` as soon as no step of the action is running.
    virtual void Release() = 0;

private:
    bool Step(float dt);

    std::uint64_t _actionID = 0;
    ActionStatus _status = ActionStatus::NotStart;
    bool _isFinalized = false;
    bool _paused = false;
    int _runningSteps = 0;
};

} // namespace Orvane::Kit
