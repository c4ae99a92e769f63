#include "repair/open/OpenSystem.h"

#include "app/Types.h"
#include "app/commands/Commands.h"
#include "engine/scene/Scenes.h"
#include "game/RepairRegistry.h"
#include "repair/flash/SpriteFlashSystem.h"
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
        RegisterShockCommands(_commands);
        content.Write("Timelines/TestSecond.timeline.json", R"({"tracks": {"Mark:x": [[0, 0], [1, 1]]}})");
        content.Write(
            "Timelines/TestSay.timeline.json",
            R"({"tracks": {"Mark:x": [[0, 0], [1, 1]]}, "signals": [[0.5, "timelinedone"], [1, "TimelineDone"]]})");
        content.Write("Timelines/TestNone.timeline.json", R"({"tracks": {}})");
        Engine::Bitmap still{4, 4, std::vector<Engine::Pixel>(16, Engine::ToPixel(Color::White()))};
        still.WritePng(content.PlaceFor("CG/Still.png"));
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
                {"name": "Dream", "active": false, "components": {"SpriteRenderer": {}}}]},
            {"name": "Defib", "components": {"ShockSystem": {}, "SpriteFlashSystem": {
                "targetSpriteRenderer": "Still", "backupSpriteRenderer": "Backup", "volume1": "Look"}},
             "children": [{"name": "Still", "components": {"SpriteRenderer": {}}},
                          {"name": "Backup", "components": {"SpriteRenderer": {}}},
                          {"name": "Look", "components": {"Volume": {"weight": 0}}}]}]})");
        Engine::Scenes::Load("Open", Engine::LoadMode::Single);
        RunFrames();
    }

    RoutineHandle Do(const std::string& command, const std::vector<std::string>& words = {}) {
        return Engine::Routines::Start(Engine::Application::Current(), _commands.Run(command, words));
    }

    static OpenSystem& Open() { return *FixSystem::SystemDic().Get<OpenSystem>(); }
    static SpriteFlashSystem& Stills() { return *Engine::Scenes::Find("Defib")->Get<SpriteFlashSystem>(); }

    Engine::Script::CommandTable _commands;
};

TEST_F(OpenSystemTest, AWaitLastsWhileTheTimelinePlaysAndAPauseEndsIt) {
    const RoutineHandle opening = Do("play_open_timeline");
    RunFrames(2);
    EXPECT_FALSE(opening.IsRunning()) << "it ended once the timeline had taken its one step";

    const RoutineHandle bubble = Do("play_bubble_timeline");
    EXPECT_FALSE(Do("resume_bubble_timeline").IsRunning()) << "it was not paused";
    RunSeconds(0.3);
    EXPECT_TRUE(bubble.IsRunning());
    Do("pause_timeline");
    RunFrames();
    EXPECT_FALSE(bubble.IsRunning());
    EXPECT_TRUE(Open().bubblePlayable->IsPaused());

    const RoutineHandle resumed = Do("resume_bubble_timeline");
    RunSeconds(0.5);
    EXPECT_TRUE(resumed.IsRunning());
    EXPECT_EQ(log.Take("Signal asset name: timelinedone"), 1) << "it starts no node";
    EXPECT_EQ(log.Take("Timeline done, triggering Quindle node: TimelineFinished"), 0);
    RunSeconds(0.3);
    EXPECT_FALSE(resumed.IsRunning());
    EXPECT_EQ(log.Take("Timeline done, triggering Quindle node: TimelineFinished"), 1);
    EXPECT_EQ(log.Take("Signal received: "), 2);

    Do("play_break_timeline_no_wait");
    EXPECT_TRUE(Open().breakPlayable->IsPlaying());
}

TEST_F(OpenSystemTest, TheDreamIsUnseenUntilItFadesInAndGoneOnceItDisappears) {
    auto& dream = *Open().dreamSprite;
    EXPECT_TRUE(dream.Object().IsActive());
    EXPECT_EQ(dream.color.a, 0);
    EXPECT_FALSE(Do("dream_fade_in", {"2", "1"}).IsRunning());
    RunSeconds(1);
    EXPECT_NEAR(dream.color.a, 0.5f, 0.05f);
    RunSeconds(1.05);
    EXPECT_EQ(dream.color.a, 1);
    Do("dream_disappear");
    EXPECT_FALSE(dream.Object().IsActive());
}

TEST_F(OpenSystemTest, TheFirstEndingStillIsThereAtOnceAndTheNextFadesInOverTheSame) {
    auto& still = *Stills().targetSpriteRenderer;
    EXPECT_FALSE(still.IsEnabled());
    const RoutineHandle first = Do("trigger_ending", {"Still", "2"});
    RunFrames(2);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_EQ(still.color.a, 1);

    const RoutineHandle second = Do("trigger_ending", {"Still", "2"});
    RunFrames();
    EXPECT_LT(still.color.a, 0.1f) << "the same renderer, from transparent";
    EXPECT_FALSE(Do("play_shock_flashback", {"Still"}).IsRunning()) << "refused while it fades";
    EXPECT_EQ(log.Take("无法开始闪烁：isFading=True"), 1);
    RunSeconds(2.05);
    EXPECT_FALSE(second.IsRunning());
    EXPECT_TRUE(still.IsEnabled());
    EXPECT_EQ(Stills().CurrentEndingIndex(), 2);

    EXPECT_FALSE(Do("trigger_ending", {"Missing"}).IsRunning());
    EXPECT_EQ(log.Take("无法加载结局图片: CG/Missing"), 1);
    EXPECT_EQ(log.Take("资源CG/Missing不存在"), 1);
}

TEST_F(OpenSystemTest, AFlashbackComesAndGoesInTwiceItsFadeAndAsksForItsNode) {
    const RoutineHandle flashback = Do("play_shock_flashback", {"Still"});
    auto& still = *Stills().targetSpriteRenderer;
    RunSeconds(0.2);
    EXPECT_TRUE(still.IsEnabled() && Stills().backupSpriteRenderer->IsEnabled());
    EXPECT_GT(still.color.a, 0.9f);
    EXPECT_GT(Stills().volume1->weight, 0.9f) << "the screen effect rises with the picture";
    EXPECT_TRUE(flashback.IsRunning());
    RunSeconds(0.25);
    EXPECT_FALSE(flashback.IsRunning());
    EXPECT_EQ(Stills().volume1->weight, 0) << "and is gone with it";
    EXPECT_FALSE(still.IsEnabled() || Stills().backupSpriteRenderer->IsEnabled());
    EXPECT_EQ(log.Take("闪烁效果完成"), 1);
}

} // namespace
} // namespace Orvane
