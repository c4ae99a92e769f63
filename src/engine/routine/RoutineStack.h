// One routine together with those nested in it, stepped by hand. It owns the outermost. Routines::Start steps one of
// these each frame; a runner with a pace of its own can do the same.
#pragma once

#include "engine/routine/Routine.h"

namespace Engine {

class RoutineStack {
public:
    explicit RoutineStack(Routine routine);
    RoutineStack(const RoutineStack&) = delete;
    RoutineStack& operator=(const RoutineStack&) = delete;
    ~RoutineStack() { Stop(); }

    /// If its wait is over, runs it to the next. Throws what the outermost routine throws.
    void Step();
    /// From inside the routine itself, this takes effect at its next co_await.
    void Stop();
    bool IsOver() const { return _stopped || _outermost.IsOver(); }

    /// Ends the routines whose object is gone, so that their locals are destroyed while its memory is still there.
    void EndOrphans();

private:
    /// What the outermost awaits, and so on inwards; each lives in the suspended state of the one before, which points
    /// to it. Most routines nest nothing, and then stepping one reads no more than the stack and its frame.
    Routine& Innermost() {
        return Inward(_outermost, [](const Routine&) { return false; });
    }
    /// The one that awaits `routine`, or null for the outermost.
    Routine* Awaiting(const Routine& routine);
    /// From `from` inwards, the first for which `stop` holds, or else the innermost.
    template <class Stop>
    static Routine& Inward(Routine& from, Stop stop) {
        Routine* routine = &from;
        while (!stop(*routine) && routine->_frame && routine->_frame.promise().nested)
            routine = routine->_frame.promise().nested;
        return *routine;
    }
    /// Ends `routine` and lets the one that awaits it go on.
    void Cut(Routine& routine);
    void PollWait();
    void ResumeInnermost();
    void CutAtFirstOrphan();

    Routine _outermost;
    bool _stepping = false;
    bool _stopped = false;
};

} // namespace Engine
