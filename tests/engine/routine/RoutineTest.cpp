#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

Routine AtOnce() {
    co_return;
}

Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("jammed");
}

// The condition holds off once, and then throws.
Routine WaitOnJam() {
    int asked = 0;
    co_await Until([&asked] {
        if (++asked > 1)
            throw std::runtime_error("jammed");
        return false;
    });
}

Routine Recover(std::string* notes) {
    try {
        co_await WaitOnJam();
    } catch (const std::runtime_error& fault) {
        *notes += fault.what();
    }
    co_await NextFrame();
    *notes += " resumed";
}

Routine CountFor(int frames, int* ticks) {
    for (; frames > 0; --frames, ++*ticks)
        co_await NextFrame();
}

Routine ThenNote(Routine first, std::string* notes) {
    co_await first;
    *notes += "after ";
}

class Worker : public Component {
public:
    Routine Count(int* ticks) {
        // Touches the worker as the routine ends, as a guard on a busy flag would.
        const std::shared_ptr<void> guard(nullptr, [this](void*) { busy = false; });
        for (busy = true;; ++*ticks)
            co_await NextFrame();
    }

    Routine DestroyOwnObject(std::string* notes) {
        co_await NextFrame();
        Object().DestroyNow();
        *notes += Object().Name() + ' ';
        co_await NextFrame();
        *notes += "resumed ";
    }

    bool busy = false;
};

class RoutineTest : public Testing::EngineTest {
protected:
    static Worker& Make() { return SceneObject::Create("worker").Add<Worker>(); }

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
    const auto manyNested = []() -> Routine {
        for (int index = 0; index < 200'000; ++index)
            co_await AtOnce();
    };
    EXPECT_EQ(FramesTaken(manyNested()), 0);
    EXPECT_EQ(FramesTaken([]() -> Routine { co_await Until([] { return true; }); }()), 0);
    EXPECT_EQ(FramesTaken([]() -> Routine { co_await Seconds(0); }()), 1);
    EXPECT_EQ(FramesTaken([]() -> Routine { co_await Seconds(0.1f); }()), 6);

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
    RunFrames(2);
    EXPECT_EQ(starter.count, 1);
}

TEST_F(RoutineTest, StopsForGoodWhenItsObjectIsDeactivatedButNotWhenDisabled) {
    Worker& worker = Make();
    worker.StartRoutine(worker.Count(&ticks));
    worker.SetEnabled(false);
    RunFrames(2);
    worker.Object().SetActive(false);
    EXPECT_FALSE(worker.busy);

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
    ASSERT_EQ(early, 6);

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
    worker.StartRoutine(ThenNote(worker.DestroyOwnObject(&notes), &notes));
    RunFrames(3);
    EXPECT_EQ(notes, "worker ");
}

TEST_F(RoutineTest, AnAwaitedMethodEndsWithItsObjectAndTheCallerGoesOn) {
    Worker& worker = Make();
    Make().StartRoutine(ThenNote(worker.Count(&ticks), &notes));
    worker.Object().Destroy();
    RunFrames(3);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(notes, "after ");
}

TEST_F(RoutineTest, WhatIsThrownEndsTheWholeRoutineAndIsLogged) {
    EXPECT_EQ(FramesTaken(ThenNote(Fail(), &notes)), 1);
    EXPECT_EQ(notes, "");
    EXPECT_THAT(log.TakeProblems(), ElementsAre(EndsWith("failed: jammed")));
}

TEST_F(RoutineTest, AConditionThatThrowsEndsOnlyTheRoutineThatWaitsOnIt) {
    EXPECT_EQ(FramesTaken(Recover(&notes)), 2);
    EXPECT_EQ(notes, "jammed resumed");
    EXPECT_EQ(FramesTaken(WaitOnJam()), 1);
    EXPECT_THAT(log.TakeProblems(), ElementsAre(EndsWith("failed: jammed")));
}

TEST_F(RoutineTest, ARealTimeCallIsCancelledByItsHandleOrItsOwnersEnd) {
    Worker& gone = Make();
    Routines::AfterRealSeconds(gone, 0.1, [&] { notes += "orphan "; });
    Routines::AfterRealSeconds(Make(), 0.1, [&] { notes += "cancelled "; }).Stop();
    Routines::AfterRealSeconds(Make(), 0.1, [&] { notes += "called "; });
    gone.Object().Destroy();
    RunSeconds(1);
    EXPECT_EQ(notes, "called ");
}

} // namespace
} // namespace Engine
