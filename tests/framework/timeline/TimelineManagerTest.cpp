/*
 * Plays a one-second timeline through the manager's PlayTimeline routine and checks when the
 * caller is released, when the played object goes back to the start and what an interruption
 * leaves behind. The fixture writes its content before it loads the scene, then keeps the manager
 * it finds there. The tests start plays through Play and read the outcome from the routine's
 * handle and the objects' x.
 */
#include "framework/timeline/TimelineManager.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/scene/Scenes.h"
#include "framework/FrameworkTypes.h"
#include "framework/events/EnumEventSystem.h"
#include "support/EngineTest.h"

namespace Orvane {
namespace {

class TimelineManagerTest : public Testing::EngineTest {
protected:
    TimelineManagerTest() {
        Engine::RegisterAnimationTypes();
        RegisterFrameworkTypes();
        // The track takes x from 1 to 5 within one second: 5 means finished, 1 means at the start,
        // and 0 means that nothing has played on the object.
        content.Write("Timelines/Slide.timeline.json", R"({"tracks": {"x": [[0, 1], [1, 5]]}})");
        content.Write("Scenes/Cuts.scene.json", R"({"objects": [{"name": "Cuts", "components": {"TimelineManager": {}},
            "children": [{"name": "Asleep", "active": false, "components": {"TimelinePlayer": {"timeline": "Slide"}}},
                         {"name": "Empty", "components": {"TimelinePlayer": {}}},
                         {"name": "First", "components": {"TimelinePlayer": {"timeline": "Slide"}}},
                         {"name": "Second", "components": {"TimelinePlayer": {"timeline": "Slide"}}}]}]})");
        Engine::Scenes::Load("Cuts", Engine::LoadMode::Single);
        manager = TimelineManager::Instance();
    }

    RoutineHandle Play(const std::string& name) const { return manager->StartRoutine(manager->PlayTimeline(name)); }
    float X(std::string_view player) const { return manager->Object().Find(player)->Transform().Position().x; }

    Ref<TimelineManager> manager;
};

TEST_F(TimelineManagerTest, TheFirstPlayerOfANameIsAwaitedAndRewoundTwoSecondsLater) {
    Engine::Scenes::Load("Cuts", Engine::LoadMode::Single);
    const RoutineHandle play = Play("Slide");
    // At 0.9 s the track is still running. At 2.9 s it has ended but the rewind, due at 3 s, has
    // not come; at 3.1 s it has.
    RunSeconds(0.9);
    EXPECT_TRUE(play.IsRunning());
    RunSeconds(2);
    EXPECT_FALSE(play.IsRunning());
    EXPECT_EQ(X("First"), 5);
    EXPECT_EQ(X("Second"), 0);
    RunSeconds(0.2);
    EXPECT_EQ(X("First"), 1);
}

TEST_F(TimelineManagerTest, TheRewindAfterOnePlayLeavesTheNextAlone) {
    Play("Slide");
    RunSeconds(2.5);
    // The first play ended at 1 s, so its rewind falls due at 3 s, half a second into this play.
    // Were it carried out, the second play would not be over 1.1 s after its start.
    const RoutineHandle second = Play("Slide");
    RunSeconds(1.1);
    EXPECT_FALSE(second.IsRunning());
}

TEST_F(TimelineManagerTest, NothingPlaysOnBehindTheTitle) {
    const RoutineHandle play = Play("Slide");
    RunSeconds(0.5);
    play.Stop();
    Framework::EnumEventSystem::Global().Send(GameLoopEnum::GameQuit);
    RunSeconds(0.2);
    EXPECT_EQ(X("First"), 1);
}

TEST_F(TimelineManagerTest, APausedTimelineHoldsItsCallerButOneThatCannotPlayDoesNot) {
    const RoutineHandle play = Play("Slide");
    manager->PauseTimeline("Slide");
    // Twice the track's length, so only the pause can still be holding the caller.
    RunSeconds(2);
    EXPECT_TRUE(play.IsRunning());

    manager->Object().Find("First")->SetActive(false);
    RunFrames();
    EXPECT_FALSE(play.IsRunning());
    // Second is active and has the same timeline, yet it does not stand in for First.
    EXPECT_FALSE(Play("Slide").IsRunning());
    EXPECT_FALSE(Play("Unknown").IsRunning());
    EXPECT_EQ(log.Take("Unknown"), 1);
}

} // namespace
} // namespace Orvane
