#include "engine/routine/RoutineStack.h"

#include <algorithm>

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
    if (_stepping)
        return;
    _nested.clear();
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

void RoutineStack::CutAtFirstOrphan() {
    const auto isOrphan = [](const Routine* routine) {
        const std::optional<Lifetime>& self = routine->_frame.promise().self;
        return self && !self->IsAlive();
    };
    if (!_outermost._frame)
        return;
    if (isOrphan(&_outermost)) {
        _nested.clear();
        _outermost = Routine();
    } else if (const auto first = std::ranges::find_if(_nested, isOrphan); first != _nested.end()) {
        Routine& orphan = **first;
        _nested.erase(first, _nested.end());
        orphan = Routine();
    }
}

/// A condition that throws ends only the routine that waits on it, as if that had thrown.
void RoutineStack::PollWait() {
    Routine::promise_type& innermost = Innermost()._frame.promise();
    try {
        if (innermost.wait && innermost.wait->IsOver())
            innermost.wait = nullptr;
    } catch (...) {
        innermost.fault = std::current_exception();
        if (_nested.empty())
            _stopped = true; // Step passes the fault on.
        else
            _nested.pop_back();
    }
}

/// A loop rather than one routine resuming the next, so that a long chain of them does not grow the call stack.
void RoutineStack::ResumeInnermost() {
    const auto frame = Innermost()._frame;
    frame.resume();
    if (frame.done()) {
        if (!_nested.empty())
            _nested.pop_back();
    } else if (Routine* nested = std::exchange(frame.promise().nested, nullptr)) {
        _nested.push_back(nested);
    }
    CutAtFirstOrphan(); // That step may have destroyed the object of the routine that is next to run.
}

} // namespace Engine
