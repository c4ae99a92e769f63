// Runs routines. The application owns each from its start to its end, and never resumes one whose owner is gone.
// A component starts its own with StartRoutine, which also stops them when its object is deactivated.
#pragma once

#include "engine/routine/Routine.h"

#include <functional>
#include <memory>
#include <source_location>

namespace Engine {

class RoutineStack;

/// A started routine. It can be copied, dropped, stopped and awaited; an empty or stale one is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineStack> stack) : _stack(std::move(stack)) {}

    bool IsRunning() const;
    void Stop() const;

    /// Waits until it has ended, been stopped or failed.
    auto operator co_await() const {
        return Until([handle = *this] { return !handle.IsRunning(); });
    }

private:
    std::weak_ptr<RoutineStack> _stack;
};

namespace Routines {

/// Runs the first step now, and the others once a frame in the order of starting.
RoutineHandle Start(const Tracked& owner, Routine routine,
                    std::source_location place = std::source_location::current());

/// Calls `action` after that much of the clock's time, whatever the time scale. Stopping the handle cancels it.
RoutineHandle AfterRealSeconds(const Tracked& owner, double seconds, std::function<void()> action,
                               std::source_location place = std::source_location::current());

/// Every routine started on that owner; the others cost nothing, however many there are.
void StopAll(const Tracked& owner);

/// Lets go of every routine whose owner or object is gone. The scenes call this before they free an object's memory.
void EndOrphans();

} // namespace Routines
} // namespace Engine
