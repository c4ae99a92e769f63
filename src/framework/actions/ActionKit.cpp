/*
 * Passes each request to the Allocate of the matching action type and returns the action
 * unstarted. The ToAction overloads wrap a routine, task or tween that already exists in the
 * getter which those types expect. The counter behind the action identifiers lives here too.
 */
#include "framework/actions/ActionKit.h"

#include "framework/actions/types/Callback.h"
#include "framework/actions/types/Delay.h"
#include "framework/actions/types/DelayFrame.h"
#include "framework/actions/types/Lerp.h"
#include "framework/actions/types/Parallel.h"
#include "framework/actions/types/Repeat.h"
#include "framework/actions/types/RoutineAction.h"
#include "framework/actions/types/Sequence.h"
#include "framework/actions/types/TaskAction.h"
#include "framework/actions/types/TweelAction.h"

namespace Orvane::Kit::ActionKit {

ActionPtr Delay(float seconds, std::function<void()> callback) {
    return Kit::Delay::Allocate(seconds, std::move(callback));
}

ActionPtr DelayFrame(int frameCount, std::function<void()> onDelayFinish) {
    return Kit::DelayFrame::Allocate(frameCount, std::move(onDelayFinish));
}

ActionPtr NextFrame(std::function<void()> callback) {
    return DelayFrame(1, std::move(callback));
}

ActionPtr Lerp(float a, float b, float duration, std::function<void(float)> onLerp,
               std::function<void()> onLerpFinish) {
    return Kit::Lerp::Allocate(a, b, duration, std::move(onLerp), std::move(onLerpFinish));
}

ActionPtr Callback(std::function<void()> callback) {
    return Kit::Callback::Allocate(std::move(callback));
}

ActionPtr Routine(std::function<Engine::Routine()> routineGetter) {
    return RoutineAction::Allocate(std::move(routineGetter));
}

ActionPtr Task(std::function<AsyncTask()> taskGetter) {
    return TaskAction::Allocate(std::move(taskGetter));
}

SequencePtr Sequence() {
    return Kit::Sequence::Allocate();
}

std::shared_ptr<IParallel> Parallel() {
    return Kit::Parallel::Allocate();
}

std::shared_ptr<IRepeat> Repeat(int repeatCount) {
    return Kit::Repeat::Allocate(repeatCount);
}

// Good for one run, since the first call moves the routine out. The shared pointer keeps the
// lambda copyable, as std::function requires, even if the routine itself is not.
ActionPtr ToAction(Engine::Routine routine) {
    return Routine([kept = std::make_shared<Engine::Routine>(std::move(routine))] { return std::move(*kept); });
}

// The lambda gives out a copy and keeps its own task, so the getter can be called again.
ActionPtr ToAction(AsyncTask task) {
    return Task([task = std::move(task)] { return task; });
}

ActionPtr ToAction(Engine::Tween tween) {
    tween.Pause();
    return TweelAction::Allocate([tween = std::move(tween)] { return tween; });
}

// The local type serves as the key to a service of its own. The caller advances the counter
// through the reference: BeginUse takes 0, leaves 1 for the next action, and so on.
std::uint64_t& IDGenerator() {
    struct Counter {
        std::uint64_t next = 0;
    };
    return Engine::Service<Counter>().next;
}

} // namespace Orvane::Kit::ActionKit
