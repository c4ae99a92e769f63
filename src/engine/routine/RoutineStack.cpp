#include "engine/routine/RoutineStack.h"

#include <utility>

namespace Engine {

RoutineStack::RoutineStack(Routine routine) : _outermost(std::move(routine)) {}

void RoutineStack::Step() {
    if (_stepping)
        return;
    _stepping = true;
    CutAtFirstOrphan();
    if (!IsOver())
        PollWait();
    while (!IsOver() && !Innermost()._frame.promise().wait)
        ResumeInnermost();
    const std::exception_ptr fault = _outermost._frame ? _outermost._frame.promise().fault : nullptr;
    _stepping = false;

    if (fault || IsOver())
        Stop();
    if (fault)
        std::rethrow_exception(fault);
}

void RoutineStack::Stop() {
    _stopped = true;
    if (!_stepping)
        _outermost = Routine();
}

void RoutineStack::EndOrphans() {
    if (std::exchange(_stepping, true))
        return;
    CutAtFirstOrphan();
    _stepping = false;
    if (IsOver())
        Stop();
}

Routine* RoutineStack::Awaiting(const Routine& routine) {
    const auto awaits = [&](const Routine& outer) { return outer._frame && outer._frame.promise().nested == &routine; };
    Routine& outer = Inward(_outermost, awaits);
    return awaits(outer) ? &outer : nullptr;
}

void RoutineStack::Cut(Routine& routine) {
    if (Routine* outer = Awaiting(routine))
        outer->_frame.promise().nested = nullptr;
    routine = Routine(); // Destroys those that it awaits too, since they live in its frame.
}

void RoutineStack::CutAtFirstOrphan() {
    if (!_outermost._frame)
        return;
    Routine& first =
        Inward(_outermost, [](const Routine& routine) { return !routine._frame.promise().self.IsAlive(); });
    if (first._frame && !first._frame.promise().self.IsAlive())
        Cut(first);
}

/// A condition that throws ends only the routine that waits on it, as if that had thrown.
void RoutineStack::PollWait() {
    Routine& innermost = Innermost();
    Routine::promise_type& promise = innermost._frame.promise();
    try {
        if (promise.wait && promise.wait->IsOver())
            promise.wait = nullptr;
    } catch (...) {
        promise.fault = std::current_exception();
        if (Routine* outer = Awaiting(innermost))
            outer->_frame.promise().nested = nullptr; // It goes on, and finds the fault.
        else
            _stopped = true; // Step passes the fault on.
    }
}

/// A loop rather than one routine resuming the next, so that a long chain of them does not grow the call stack.
void RoutineStack::ResumeInnermost() {
    Routine& innermost = Innermost();
    innermost._frame.resume();
    if (innermost._frame.done())
        if (Routine* outer = Awaiting(innermost))
            outer->_frame.promise().nested = nullptr;
    CutAtFirstOrphan(); // That step may have destroyed the object of the routine that is next to run.
}

} // namespace Engine
