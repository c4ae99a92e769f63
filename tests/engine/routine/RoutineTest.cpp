/*
 * Pins down when routines, which are coroutines run frame by frame, take their steps, and what
 * ends them. A routine runs up to its first wait as soon as it is started, and goes on in the
 * routine phase of later frames, between the frame step and the after-frame step. Free routines
 * belong to whoever starts them, while a component's method stays tied to its own object even when
 * another's routine awaits it. The small routines at the top leave their traces in a string or a
 * counter, and the tests compare those after a known number of frames.
 */
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "support/EngineTest.h"

#include <array>
#include <functional>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

Routine AtOnce() {
    co_return;
}

// Throws in its second step, one frame after its start, so the fault arises while frames run and
// not inside the call that starts it.
Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("jammed");
}

// The condition holds off once, and then throws.
Routine WaitOnJam() {
    // Lives in the coroutine's own frame, so the condition's reference to it holds across the
    // wait. The first asking comes at the start, the second, which throws, a frame later.
    int asked = 0;
    co_await Until([&asked] {
        if (++asked > 1)
            throw std::runtime_error("jammed");
        return false;
    });
}

// Takes the risky routine by value, which keeps it in this coroutine's frame for as long as it is
// awaited.
Routine Recover(Routine risky, std::string* notes) {
    try {
        co_await risky;
    } catch (const std::runtime_error& fault) {
        *notes += fault.what();
    }
    // C++ allows no co_await inside a handler, so the wait stands after it. It shows that a
    // routine that has caught a fault can still be suspended and resumed.
    co_await NextFrame();
    *notes += " resumed";
}

// Counts after each wait, not before it: a routine stopped while it waits leaves that frame
// uncounted.
Routine CountFor(int frames, int* ticks) {
    for (; frames > 0; --frames, ++*ticks)
        co_await NextFrame();
}

/// Notes `name` in each of its next `frames` frames.
Routine NoteFor(char name, int frames, std::string* notes) {
    // With 0 frames it never waits, and so ends within the call that starts it.
    for (; frames > 0; --frames) {
        co_await NextFrame();
        *notes += name;
    }
}

// The note is made only if `first` ends without throwing and this routine is itself still alive,
// so "after " in the notes proves that the awaiting side went on.
Routine ThenNote(Routine first, std::string* notes) {
    co_await first;
    *notes += "after ";
}

class Worker : public Component {
public:
    // Never ends by itself, so `busy` turns false only when the routine is destroyed from outside.
    Routine Count(int* ticks) {
        // Touches the worker as the routine ends, as a guard on a busy flag would.
        const std::shared_ptr<void> guard(nullptr, [this](void*) { busy = false; });
        // The guard exists before the flag is set. A shared_ptr runs its deleter even for a null
        // pointer, which a unique_ptr would not.
        for (busy = true;; ++*ticks)
            co_await NextFrame();
    }

    Routine DestroyOwnObject(std::string* notes) {
        co_await NextFrame();
        // The routine's own step is still running here, so the object must stay readable until the
        // next wait: its name is read straight after.
        Object().DestroyNow();
        *notes += Object().Name() + ' ';
        co_await NextFrame();
        *notes += "resumed ";
    }

    /// Waits for ever, and notes when its locals go. In its second step it first does `act`, if it has one.
    Routine Idle(std::function<void()> act, std::string* notes) {
        const std::shared_ptr<void> guard(nullptr, [this, notes](void*) {
            busy = false; // Its object's memory must still be there.
            *notes += "inner ended ";
        });
        busy = true;
        co_await NextFrame();
        // May destroy or deactivate the object of this routine or of one that awaits it, while
        // this step is still on the stack.
        if (act)
            act();
        for (;;)
            co_await NextFrame();
    }

    Routine Await(Routine inner, std::string* notes) {
        co_await inner;
        *notes += "middle after ";
    }

    bool busy = false;
};

class RoutineTest : public Testing::EngineTest {
protected:
    static Worker& Make() { return SceneObject::Create("worker").Add<Worker>(); }

    // Counts the frames from the start to the end of the routine: 0 means that it ended within the
    // start itself, 999 that it was given up as endless.
    int FramesTaken(Routine routine) {
        const RoutineHandle handle = Routines::Start(Application::Current(), std::move(routine));
        int frames = 0;
        for (; handle.IsRunning() && frames < 999; ++frames)
            RunFrames();
        return frames;
    }

    std::string notes;
    int ticks = 0;
};

TEST_F(RoutineTest, EachWaitTakesTheFramesItPromises) {
    // Every awaited routine here ends at once, so the whole loop runs inside one start. The great
    // number would exhaust the stack if each await left a call behind on it.
    const auto manyNested = []() -> Routine {
        for (int index = 0; index < 200'000; ++index)
            co_await AtOnce();
    };
    EXPECT_EQ(FramesTaken(manyNested()), 0);
    EXPECT_EQ(FramesTaken([]() -> Routine { co_await Until([] { return true; }); }()), 0);
    // Even a wait of no time gives up the current step, unlike a condition that already holds. The
    // next line shows the length of a test frame: 0.1 seconds in 6 frames is a sixtieth each.
    EXPECT_EQ(FramesTaken([]() -> Routine { co_await Seconds(0); }()), 1);
    EXPECT_EQ(FramesTaken([]() -> Routine { co_await Seconds(0.1f); }()), 6);

    // Stops scaled time only. The real half second still passes in 30 frames, while the scaled
    // wait runs into the limit.
    Time::SetScale(0);
    EXPECT_EQ(FramesTaken([]() -> Routine { co_await RealSeconds(0.5); }()), 30);
    EXPECT_EQ(FramesTaken([]() -> Routine { co_await Seconds(0.1f); }()), 999);
}

TEST_F(RoutineTest, OneStartedInAFrameStepFirstResumesInTheNextFrame) {
    struct Starter : Worker {
        void OnStart() override { StartRoutine(Count(&count)); }
        int count = 0;
    };
    const auto& starter = SceneObject::Create("starter").Add<Starter>();
    // The start falls in the first of these frames, which therefore adds no tick; the second adds
    // one.
    RunFrames(2);
    EXPECT_EQ(starter.count, 1);
}

// Wherever in a frame it starts, its second step comes in the next frame's routine phase.
TEST_F(RoutineTest, EachRoutineTakesItsSecondStepInTheFrameAfterItsStart) {
    // The order of these names is the order of the counts expected below.
    enum Start { BetweenFrames, InAFrameStep, ByARoutine, ByARoutineFirstInItsFrame, InAnAfterFrameStep, kStarts };
    struct Starter : Worker {
        void OnFrame() override {
            if (frames++ == 0)
                StartRoutine(Count(&ticks[InAFrameStep]));
        }
        void OnAfterFrame() override {
            if (afterFrames++ == 0)
                StartRoutine(Count(&ticks[InAnAfterFrameStep]));
        }
        Routine Spawn() {
            co_await NextFrame(); // After the start in the frame step.
            StartRoutine(Count(&ticks[ByARoutine]));
            co_await NextFrame(); // The first start of this frame.
            StartRoutine(Count(&ticks[ByARoutineFirstInItsFrame]));
        }
        std::array<int, kStarts> ticks{};
        int frames = 0;
        int afterFrames = 0;
    };
    auto& starter = SceneObject::Create("starter").Add<Starter>();
    starter.StartRoutine(starter.Count(&starter.ticks[BetweenFrames]));
    starter.StartRoutine(starter.Spawn());

    RunFrames();
    EXPECT_THAT(starter.ticks, ElementsAre(1, 0, 0, 0, 0));
    RunFrames();
    // The frame step's, the routine's and the after-frame step's starts all fell in the first
    // frame, so each has one tick now. The fourth was started during this frame and has to wait
    // for the next.
    EXPECT_THAT(starter.ticks, ElementsAre(2, 1, 1, 0, 1));
    RunFrames();
    EXPECT_THAT(starter.ticks, ElementsAre(3, 2, 2, 1, 2));
}

// In the first frame "a" ends, and so do "c" and "e", which started in that frame and ended at once.
TEST_F(RoutineTest, EndedRoutinesOnBothSidesOfAFramesNewcomersGoAndTheOthersKeepTheirOrder) {
    struct Starter : Worker {
        void OnFrame() override {
            if (frames++ > 0)
                return;
            StartRoutine(NoteFor('c', 0, notes));
            StartRoutine(NoteFor('d', 3, notes));
            StartRoutine(NoteFor('e', 0, notes));
        }
        void OnAfterFrame() override {
            if (afterFrames++ == 0)
                StartRoutine(NoteFor('f', 2, notes));
        }
        std::string* notes = nullptr;
        int frames = 0;
        int afterFrames = 0;
    };
    auto& starter = SceneObject::Create("starter").Add<Starter>();
    starter.notes = &notes;
    starter.StartRoutine(NoteFor('a', 1, &notes));
    starter.StartRoutine(NoteFor('b', 3, &notes));
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames();
        notes += '|';
    }
    // "d" started during the first frame and so first notes in the second, behind the older "b".
    // "b" and "f" are through after the third frame, "d" after the fourth, and the fifth has
    // nothing left to run.
    EXPECT_EQ(notes, "ab|bdf|bdf|d||");
}

TEST_F(RoutineTest, StopsForGoodWhenItsObjectIsDeactivatedButNotWhenDisabled) {
    Worker& worker = Make();
    worker.StartRoutine(worker.Count(&ticks));
    // Disabling leaves the routine running: both ticks that are expected at the end come from the
    // next two frames.
    worker.SetEnabled(false);
    RunFrames(2);
    worker.Object().SetActive(false);
    EXPECT_FALSE(worker.busy);

    // An inactive object refuses the start with a logged problem, and activating it later revives
    // neither this routine nor the one stopped before.
    worker.StartRoutine(worker.Count(&ticks));
    EXPECT_EQ(log.Take("cannot start a routine"), 1);
    worker.Object().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(ticks, 2);
}

// Some of its routines end early, so that those left to stop lie first, between and last among its own.
TEST_F(RoutineTest, DeactivatingStopsEveryRoutineOfItsObjectAndNoOther) {
    Worker& worker = Make();
    int others = 0;
    int early = 0;
    worker.StartRoutine(CountFor(1, &early));
    Make().StartRoutine(CountFor(100, &others));
    worker.StartRoutine(CountFor(100, &ticks));
    worker.StartRoutine(CountFor(2, &early));
    worker.StartRoutine(CountFor(100, &ticks));
    worker.StartRoutine(CountFor(3, &early));
    RunFrames(4);
    // 1 + 2 + 3 ticks: all three short routines have ended, and the gaps they left lie around the
    // ones still running.
    ASSERT_EQ(early, 6);

    // The first round stops the two long routines and a new one. The second stops only a new one,
    // which shows that an object made active again can start routines and have them stopped once
    // more.
    for (int round = 0; round < 2; ++round) {
        worker.StartRoutine(CountFor(100, &ticks));
        worker.Object().SetActive(false);
        const int stoppedAt = ticks;
        const int othersAt = others;
        RunFrames(2);
        EXPECT_EQ(ticks, stoppedAt);
        EXPECT_EQ(others, othersAt + 2);
        worker.Object().SetActive(true);
    }
}

TEST_F(RoutineTest, MayDestroyItsOwnObject) {
    Worker& worker = Make();
    // Both routines belong to the same worker, so the caller goes with the object too and "after "
    // is never noted.
    worker.StartRoutine(ThenNote(worker.DestroyOwnObject(&notes), &notes));
    RunFrames(3);
    EXPECT_EQ(notes, "worker ");
}

TEST_F(RoutineTest, AnAwaitedMethodEndsWithItsObjectAndTheCallerGoesOn) {
    Worker& worker = Make();
    Make().StartRoutine(ThenNote(worker.Count(&ticks), &notes));
    // Takes effect only once the next frame's routines have run, hence the single tick.
    worker.Object().Destroy();
    RunFrames(3);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(notes, "after ");
}

// Three deep: the outermost's worker awaits the middle one's, which awaits the innermost's. Whichever object goes,
// what it ran ends with all that it awaits, and whoever awaited it goes on.
TEST_F(RoutineTest, AnObjectThatGoesAtAnyDepthEndsOnlyItsRoutineAndThoseItAwaits) {
    enum Whose { Inner, Middle, Outer };
    // None of the three captures anything, which lets them convert to the plain function pointer
    // in `Case`.
    const auto destroy = [](SceneObject& object) { object.Destroy(); };
    const auto destroyNow = [](SceneObject& object) { object.DestroyNow(); };
    const auto deactivate = [](SceneObject& object) { object.SetActive(false); };
    struct Case {
        const char* what;
        Whose whose;
        bool inTheInnermostsStep;
        void (*act)(SceneObject&);
        const char* notes;
    };
    const Case cases[] = {
        {"the innermost's, between frames", Inner, false, destroy, "inner ended middle after after "},
        {"the innermost's, by itself", Inner, true, destroyNow, "inner ended middle after after "},
        {"the middle one's, between frames", Middle, false, destroy, "inner ended after "},
        {"the middle one's, by the innermost", Middle, true, destroyNow, "inner ended after "},
        {"the outermost's, between frames", Outer, false, destroy, "inner ended "},
        {"the outermost's, deactivated by the innermost", Outer, true, deactivate, "inner ended "},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        notes.clear();
        Worker* workers[] = {&Make(), &Make(), &Make()};
        SceneObject& victim = workers[test.whose]->Object();
        std::function<void()> act;
        // Runs in the innermost's second step, within the first two frames below, while the case
        // and the victim it refers to are still in scope.
        if (test.inTheInnermostsStep)
            act = [&victim, &test] { test.act(victim); };
        Worker& inner = *workers[Inner];
        // Each routine is tied to a worker in its own way: the inner two by being methods of
        // theirs, the free `ThenNote` by the worker that starts it.
        const RoutineHandle outer = workers[Outer]->StartRoutine(
            ThenNote(workers[Middle]->Await(inner.Idle(std::move(act), &notes), &notes), &notes));
        RunFrames(2);
        if (!test.inTheInnermostsStep)
            test.act(victim);
        RunFrames(2);
        EXPECT_EQ(notes, test.notes);
        EXPECT_FALSE(outer.IsRunning());
    }
}

TEST_F(RoutineTest, WhatIsThrownEndsTheWholeRoutineAndIsLogged) {
    EXPECT_EQ(FramesTaken(ThenNote(Fail(), &notes)), 1);
    EXPECT_EQ(notes, "");
    EXPECT_THAT(log.TakeProblems(), ElementsAre(EndsWith("failed: jammed")));
}

TEST_F(RoutineTest, AConditionThatThrowsEndsOnlyTheRoutineThatWaitsOnIt) {
    EXPECT_EQ(FramesTaken(Recover(WaitOnJam(), &notes)), 2);
    EXPECT_EQ(notes, "jammed resumed");
    // Only this uncaught fault is logged. The one that `Recover` caught above leaves no problem,
    // so the list holds a single entry.
    EXPECT_EQ(FramesTaken(WaitOnJam()), 1);
    EXPECT_THAT(log.TakeProblems(), ElementsAre(EndsWith("failed: jammed")));
}

// From the innermost of three, through the middle one, which does not catch it.
TEST_F(RoutineTest, WhatTheInnermostThrowsPassesThroughThoseBetweenToTheOneThatCatchesIt) {
    // Both throw in the first frame after the start, one from its own body and one from the
    // condition it waits on, so the same count and notes fit both.
    for (const auto risky : {Fail, WaitOnJam}) {
        notes.clear();
        EXPECT_EQ(FramesTaken(Recover(ThenNote(risky(), &notes), &notes)), 2);
        EXPECT_EQ(notes, "jammed resumed");
    }
}

TEST_F(RoutineTest, ARealTimeCallIsCancelledByItsHandleOrItsOwnersEnd) {
    Worker& gone = Make();
    Routines::AfterRealSeconds(gone, 0.1, [&] { notes += "orphan "; });
    // Stopped through the handle. The next call drops its handle and is still made, so letting go
    // of a handle cancels nothing.
    Routines::AfterRealSeconds(Make(), 0.1, [&] { notes += "cancelled "; }).Stop();
    Routines::AfterRealSeconds(Make(), 0.1, [&] { notes += "called "; });
    gone.Object().Destroy();
    RunSeconds(1);
    EXPECT_EQ(notes, "called ");
}

} // namespace
} // namespace Engine
