#include "engine/routine/RoutineStack.h"

#include <algorithm>

namespace Engine {

RoutineStack::RoutineStack(Routine routine) : _outermost(std::move(routine)) {
    if (!_outermost.IsOver())
        _nesting.push_back(&_outermost);
}

void RoutineStack::Step() {
    if (_stepping)
        return;
    _stepping = true;
    CutAtFirstOrphan();
    if (!IsOver())
        PollWait();
    while (!IsOver() && !_nesting.back()->_frame.promise().wait)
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
    _nesting.clear();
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
    if (const auto first = std::ranges::find_if(_nesting, isOrphan); first != _nesting.end()) {
        Routine& orphan = **first;
        _nesting.erase(first, _nesting.end());
        orphan = Routine();
    }
}

/// A condition that throws ends only the routine that waits on it, as if that had thrown.
void RoutineStack::PollWait() {
    Routine::promise_type& innermost = _nesting.back()->_frame.promise();
    try {
        if (innermost.wait && innermost.wait->IsOver())
            innermost.wait = nullptr;
    } catch (...) {
        innermost.fault = std::current_exception();
        _nesting.pop_back();
    }
}

/// A loop rather than one routine resuming the next, so that a long chain of them does not grow the call stack.
void RoutineStack::ResumeInnermost() {
    const auto frame = _nesting.back()->_frame;
    frame.resume();
    if (frame.done())
        _nesting.pop_back();
    else if (Routine* nested = std::exchange(frame.promise().nested, nullptr))
        _nesting.push_back(nested);
    CutAtFirstOrphan(); // That step may have destroyed the object of the routine that is next to run.
}

} // namespace Engine
