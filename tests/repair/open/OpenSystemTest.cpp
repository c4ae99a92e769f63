/*
 * Plays the opening, break and bubble timelines through script commands and checks how long each
 * command holds the script. A waiting command runs as long as its timeline plays, so both the end
 * of the timeline and a pause release it. The fixture writes its own short timelines and a scene
 * around them, then lets one frame pass before a test looks the system up. The second test follows
 * the dream picture from its hidden start to its removal.
 */
#include "repair/open/OpenSystem.h"

#include "app/Types.h"
#include "app/commands/Commands.h"
#include "engine/scene/Scenes.h"
#include "game/RepairRegistry.h"
#include "repair/open/TimelineSignalReceiver.h"
#include "support/EngineTest.h"

namespace Orvane {
namespace {

// The three timelines of a second each; the bubble timeline says "TimelineDone" at its end, and its Done differs in
// case.
class OpenSystemTest : public Testing::EngineTest {
protected:
    OpenSystemTest() {
        RegisterAllTypes();
        RegisterOpenCommands(_commands);
        // Moves the child called Mark from x 0 to 1, which makes the timeline one second long.
        content.Write("Timelines/TestSecond.timeline.json", R"({"tracks": {"Mark:x": [[0, 0], [1, 1]]}})");
        content.Write(
            "Timelines/TestSay.timeline.json",
            R"({"tracks": {"Mark:x": [[0, 0], [1, 1]]}, "signals": [[0.5, "timelinedone"], [1, "TimelineDone"]]})");
        // With no tracks it has no length, so the opening finishes on its first step.
        content.Write("Timelines/TestNone.timeline.json", R"({"tracks": {}})");
        // The dream is saved inactive, yet the tests expect it active and fully transparent after
        // loading.
        content.Write("Scenes/Open.scene.json", R"({"objects": [
            {"name": "Kit", "components": {"CameraKit": {}}},
            {"name": "Open", "position": [160, 0], "components": {"OpenSystem": {
                "openPlayable": "Opening", "breakPlayable": "Break", "bubblePlayable": "Bubble", "dreamSprite": "Dream"}},
             "children": [
                {"name": "Op Camera", "components": {"VirtualCamera": {}}},
                {"name": "Break Camera", "components": {"VirtualCamera": {}}},
                {"name": "Dream Camera", "components": {"VirtualCamera": {}}},
                {"name": "Opening", "components": {"TimelinePlayer": {"timeline": "TestNone"}}},
                {"name": "Break", "components": {"TimelinePlayer": {"timeline": "TestSecond"}}, "children": [{"name": "Mark"}]},
                {"name": "Bubble", "components": {"TimelinePlayer": {"timeline": "TestSay"}, "TimelineSignalReceiver": {}},
                 "children": [{"name": "Mark"}]},
                {"name": "Dream", "active": false, "components": {"SpriteRenderer": {}}}]}]})");
        Engine::Scenes::Load("Open", Engine::LoadMode::Single);
        RunFrames();
    }

    RoutineHandle Do(const std::string& command, const std::vector<std::string>& words = {}) {
        return Engine::Routines::Start(Engine::Application::Current(), _commands.Run(command, words));
    }

    static OpenSystem& Open() { return *FixSystem::SystemDic().Get<OpenSystem>(); }

    Engine::Script::CommandTable _commands;
};

TEST_F(OpenSystemTest, AWaitLastsWhileTheTimelinePlaysAndAPauseEndsIt) {
    const RoutineHandle opening = Do("play_open_timeline");
    RunFrames(2);
    EXPECT_FALSE(opening.IsRunning()) << "it ended once the timeline had taken its one step";

    const RoutineHandle bubble = Do("play_bubble_timeline");
    // A resume without a pause ends at once and leaves the first wait running.
    EXPECT_FALSE(Do("resume_bubble_timeline").IsRunning()) << "it was not paused";
    RunSeconds(0.3);
    EXPECT_TRUE(bubble.IsRunning());
    Do("pause_timeline");
    RunFrames();
    EXPECT_FALSE(bubble.IsRunning());
    // The wait is over, but the timeline keeps its place at about 0.3 s for the resume.
    EXPECT_TRUE(Open().bubblePlayable->IsPaused());

    const RoutineHandle resumed = Do("resume_bubble_timeline");
    // Takes the timeline to about 0.8 s, past the signal at 0.5 and short of the one at 1.
    RunSeconds(0.5);
    EXPECT_TRUE(resumed.IsRunning());
    // The signal name is compared with its capitals, so this one is logged and goes no further.
    EXPECT_EQ(log.Take("Signal asset name: timelinedone"), 1) << "it starts no node";
    EXPECT_EQ(log.Take("Timeline done, triggering Quindle node: TimelineFinished"), 0);
    RunSeconds(0.3);
    EXPECT_FALSE(resumed.IsRunning());
    EXPECT_EQ(log.Take("Timeline done, triggering Quindle node: TimelineFinished"), 1);
    // Both signals count here, the one that starts a node and the one that does not.
    EXPECT_EQ(log.Take("Signal received: "), 2);

    Do("play_break_timeline_no_wait");
    EXPECT_TRUE(Open().breakPlayable->IsPlaying());
}

TEST_F(OpenSystemTest, TheDreamIsUnseenUntilItFadesInAndGoneOnceItDisappears) {
    auto& dream = *Open().dreamSprite;
    EXPECT_TRUE(dream.Object().IsActive());
    EXPECT_EQ(dream.color.a, 0);
    // The command returns at once while the fade goes on by itself: two seconds up to an alpha of
    // 1, hence 0.5 after the first.
    EXPECT_FALSE(Do("dream_fade_in", {"2", "1"}).IsRunning());
    RunSeconds(1);
    EXPECT_NEAR(dream.color.a, 0.5f, 0.05f);
    RunSeconds(1.05);
    EXPECT_EQ(dream.color.a, 1);
    Do("dream_disappear");
    EXPECT_FALSE(dream.Object().IsActive());
}

} // namespace
} // namespace Orvane
