// One routine together with those nested in it, stepped by hand. It owns the outermost. Routines::Start steps one of
// these each frame; a runner with a pace of its own can do the same.
#pragma once

#include "engine/routine/Routine.h"

#include <vector>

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
    bool IsOver() const { return _stopped || _nesting.empty(); }

    /// Ends the routines whose object is gone, so that their locals are destroyed while its memory is still there.
    void EndOrphans();

private:
    void PollWait();
    void ResumeInnermost();
    void CutAtFirstOrphan();

    Routine _outermost;
    std::vector<Routine*> _nesting; // Each lives in the suspended state of the one before.
    bool _stepping = false;
    bool _stopped = false;
};

} // namespace Engine
