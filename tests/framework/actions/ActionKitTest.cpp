/*
 * Checks the timing and the lifetime of actions by writing them down as text. Actions are built in
 * a chain, started on a host component, and add letters to a shared trace through Note. Frames
 * runs the engine and puts a bar before each frame, so a letter's place among the bars tells when
 * its step ran. Letters before the first bar were noted before a frame was run, inside Start.
 * Later tests cover pausing, pooled objects, errors and owners that go away.
 */
#include "framework/actions/ActionKit.h"

#include "engine/tween/Tweens.h"
#include "framework/actions/ActionKitTarnBehaviourEvents.h"
#include "support/EngineTest.h"

namespace Orvane::Kit {
namespace {

class ActionKitTest : public Testing::EngineTest {
protected:
    ActionKitTest() {
        // One frame is 1/16 second, so a delay of 0.125 is exactly two frames and no rounding can
        // shift a step by a frame.
        frameSeconds = 0.0625; // Sums of it are exact.
        SceneObject::Create("Kit").Add<ActionKitTarnBehaviourEvents>();
    }

    // The text is moved into the closure, so the callback does not depend on the argument's
    // lifetime. It does hold this, and must not outlive the test.
    std::function<void()> Note(std::string text) {
        return [this, text = std::move(text)] { trace += text; };
    }

    /// What was noted, with a bar before each of that many frames.
    std::string Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            trace += '|';
            RunFrames();
        }
        // Hands over the trace and empties it, so a second call in the same test begins clean.
        return std::exchange(trace, "");
    }

    Ref<Component> host = SceneObject::Create("Host").Add<Component>();
    std::string trace;
};

TEST_F(ActionKitTest, ASequenceRunsInstantStepsInOneFrameAndADelayEndsAfterItsTime) {
    ActionKit::Sequence()
        ->Callback(Note("a"))
        ->Callback(Note("b"))
        ->Delay(0.125f, Note("d"))
        ->Callback(Note("c"))
        ->DelayFrame(2)
        ->Start(host, Note("!"));
    // Both instant steps run inside Start. The delay ends in the third frame and c follows in that
    // same frame. DelayFrame(2) then puts the end two frames later, in the fifth.
    EXPECT_EQ(Frames(6), "ab|||dc||!|");
}

TEST_F(ActionKitTest, AParallelEndsWithItsLastChildAndARepeatMakesOnePassAFrame) {
    ActionKit::Parallel()
        ->Delay(0.125f, Note("d"))
        ->Repeat(2, [&](ISequence& pass) { pass.Callback(Note("r")); })
        ->Callback(Note("c"))
        ->Start(host, Note("!"));
    // The order in which children were added does not decide the end: c comes in the first frame,
    // the two passes in the second and third, and the delay, added first, ends last and brings the
    // finish with it.
    EXPECT_EQ(Frames(5), "|c|r|r|d!|");

    // A count of 0 repeats until it is stopped. Deinit ends it without calling the finish
    // callback, so no ! follows.
    const ControllerPtr forever = ActionKit::Repeat(0)->Callback(Note("r"))->Start(host, Note("!"));
    EXPECT_EQ(Frames(3), "|r|r|r");
    forever->Deinit();
    EXPECT_EQ(Frames(2), "||");
}

TEST_F(ActionKitTest, CompoundActionsNest) {
    const auto noteTenths = [&](float value) { trace += std::to_string(static_cast<int>(value * 10)); };
    ActionKit::Sequence()
        ->Parallel([&](ISequence& both) { both.Lerp01(0.125f, noteTenths)->Append(ActionKit::Callback(Note("c"))); })
        ->Repeat([&](ISequence& pass) { pass.Append(ActionKit::NextFrame(Note("r"))); })
        ->Start(host, Note("never"));
    // The lerp gives 0, 0.5 and 1, noted as 0, 5 and 10. Each pass of the inner repeat spans two
    // frames, and with no count it goes on, so the outer sequence does not finish.
    EXPECT_EQ(Frames(7), "|0c|5|10||r||r");
}

TEST_F(ActionKitTest, FinishingFromOutsideEndsTheActionInItsNextStepEvenIfPaused) {
    const ActionPtr action = ActionKit::Delay(60, Note("never"));
    action->Start(host, Note("!"))->Pause();
    action->Finish();
    // The finish callback runs although the action is paused and 60 seconds are not over. The
    // delay's own callback is left out.
    EXPECT_EQ(Frames(2), "|!|");
}

TEST_F(ActionKitTest, WhatHasNothingToDoOrFailsStillFinishes) {
    std::promise<void> failed;
    failed.set_exception(std::make_exception_ptr(std::runtime_error("lost")));
    const auto failing = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("lost");
    };
    // Empty containers, a negative count, a failed task and a failing routine each end with one !.
    // The two failures are also logged, once each.
    for (const ActionPtr& action : std::initializer_list<ActionPtr>{
             ActionKit::Sequence(), ActionKit::Parallel(), ActionKit::Repeat(-2)->Callback(Note("never")),
             ActionKit::ToAction(failed.get_future().share()), ActionKit::ToAction(failing())})
        action->Start(host, Note("!"));
    // More than one frame, because the routine throws after its NextFrame.
    RunFrames(3);
    EXPECT_EQ(trace, "!!!!!");
    EXPECT_EQ(log.Take("lost"), 2);
}

TEST_F(ActionKitTest, ASequenceWaitsForConditionsRoutinesTasksAndTweens) {
    bool isOpen = false;
    float tweened = 0;
    std::promise<void> work;
    ActionKit::Sequence()
        ->Condition([&] { return isOpen; })
        ->Callback(Note("c"))
        ->Routine([]() -> Routine { co_await Seconds(0.5); })
        ->Callback(Note("r"))
        ->Task([&] { return work.get_future().share(); })
        ->Callback(Note("t"))
        ->Tweel([&] { return Engine::Tweens::Value(*host, 0, 4, 0.5f, [&](float value) { tweened = value; }); })
        ->StartGlobal([&](IActionController&) { trace += std::to_string(static_cast<int>(tweened)); });

    RunSeconds(1);
    EXPECT_EQ(trace, "");
    isOpen = true;
    // Shorter than the routine's 0.5 seconds, so c is noted and r is not yet.
    RunSeconds(0.4);
    EXPECT_EQ(trace, "c");
    RunSeconds(1);
    EXPECT_EQ(trace, "cr");
    work.set_value();
    RunSeconds(1);
    EXPECT_EQ(trace, "crt4");
}

TEST_F(ActionKitTest, ALerpReportsBothEndsAndFollowsTheTimeScaleUnlessToldNotTo) {
    std::vector<float> values;
    Time::SetScale(0);
    const ControllerPtr lerp =
        ActionKit::Lerp(2, 10, 0.25f, [&](float value) { values.push_back(value); })->Start(host);
    RunFrames();
    lerp->IgnoreTimeScale();
    RunFrames(6);
    // A frame is a quarter of the 0.25 seconds, so the value moves by 8 / 4 = 2 a frame. While the
    // scale is 0 it stays at 2, until IgnoreTimeScale lets it run.
    EXPECT_THAT(values, testing::ElementsAre(2, 2, 4, 6, 8, 10));
}

TEST_F(ActionKitTest, AControllerPausesAndResetsOnlyItsOwnUse) {
    int asked = 0;
    const ControllerPtr controller =
        ActionKit::Sequence()->Delay([&] { return ++asked, 0.0625f; }, Note("d"))->Start(host);
    controller->Pause();
    EXPECT_EQ(Frames(3), "|||");
    controller->Resume();
    EXPECT_EQ(Frames(1), "|");
    // Reset begins the delay anew and asks for its length again, which is why asked ends at 2.
    controller->Reset();
    EXPECT_EQ(Frames(4), "|||d|");
    EXPECT_EQ(asked, 2);

    ActionKit::Sequence()->Delay(0, Note("next"))->Start(host); // Takes the same objects from the pools.
    // The first sequence has ended, so this controller must no longer reach the objects that the
    // new sequence took. Otherwise next would be held back or dropped.
    controller->Pause();
    controller->Deinit();
    EXPECT_EQ(Frames(1), "|next");
    EXPECT_EQ(asked, 2);
}

TEST_F(ActionKitTest, AnEndedActionIsReusedOnlyAfterTheGlobalComponentsStep) {
    ActionPtr takenMeanwhile;
    ActionKitTarnBehaviourEvents::Instance()->OnUpdate().Register(host,
                                                                  [&] { takenMeanwhile = ActionKit::Callback({}); });
    const ActionPtr ended = ActionKit::Callback(Note("c"));
    ended->Start(host, Note("!"));
    EXPECT_EQ(Frames(1), "c!|");
    ASSERT_TRUE(takenMeanwhile);
    EXPECT_NE(takenMeanwhile, ended);
    // Holding ended does not keep it out of the pool. Within the frame's update a different object
    // was handed out, and now the same one comes back.
    EXPECT_EQ(ActionKit::Callback({}), ended);
}

TEST_F(ActionKitTest, AnActionMayStopItselfOrStartAnother) {
    ControllerPtr controller;
    // Forty characters do not fit in a usual string's inner buffer, so the text lives on the heap.
    // Reading it after Deinit shows that the running callback is kept alive until it returns.
    const auto stop = [&, farewell = std::string(40, 's')] {
        controller->Deinit();
        trace += farewell.front();
        ActionKit::Delay(0, Note("n"))->Start(host);
    };
    controller = ActionKit::Sequence()
                     ->NextFrame()
                     ->Sequence([&](ISequence& inner) { inner.Callback(stop)->Callback(Note("never")); })
                     ->Start(host, Note("never"));
    EXPECT_EQ(Frames(3), "|s|n|");
}

TEST_F(ActionKitTest, AnActionEndsWithItsComponentOrItsFaultAndTheOthersGoOn) {
    Component& other = host->Object().Add<Component>();
    ActionKit::Delay(0.125f, Note("never"))->Start(other);
    ActionKit::Delay(0, [] { throw std::runtime_error("slipped"); })->Start(host, Note("never"));
    ActionKit::Delay(0.125f, Note("d"))->Start(host);
    other.Remove();
    // The first delay goes with its removed component, and the second throws, is logged and skips
    // its finish callback. The third still ends on time.
    EXPECT_EQ(Frames(4), "|||d|");
    EXPECT_EQ(log.Take("slipped"), 1);

    const Engine::Tracked owner;
    // Ten seconds long and with an owner that stays alive, so only the end of the host can stop it
    // here.
    const Engine::Tween tween = Engine::Tweens::Value(owner, 0, 1, 10, [](float) {});
    ActionKit::ToAction(tween)->Start(host);
    EXPECT_TRUE(tween.IsPlaying());
    host->Object().DestroyNow();
    EXPECT_FALSE(tween.IsActive());
}

} // namespace
} // namespace Orvane::Kit
