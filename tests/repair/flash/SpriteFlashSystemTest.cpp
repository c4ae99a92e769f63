/*
 * Runs the commands trigger_ending and play_shock_flashback against a small scene and watches the
 * picture, its backup and the screen effect as they fade. Each command runs as a routine whose
 * handle tells whether it is still going. Both commands use the same target renderer, so a
 * flashback is refused while an ending still fades in.
 */
#include "repair/flash/SpriteFlashSystem.h"

#include "app/Types.h"
#include "app/commands/Commands.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace Orvane {
namespace {

// The stills beside the defibrillator, with one picture, "Still", under "CG/"; the dialogue's commands drive them.
class SpriteFlashSystemTest : public Testing::EngineTest {
protected:
    // The types have to be registered before the scene is loaded, since the scene names them, and
    // the commands before the first call of Do. The effect's weight starts at 0, so a rise seen
    // later comes from a flashback.
    SpriteFlashSystemTest() {
        RegisterAllTypes();
        RegisterShockCommands(_commands);
        Engine::Bitmap still{4, 4, std::vector<Engine::Pixel>(16, Engine::ToPixel(Color::White()))};
        still.WritePng(content.PlaceFor("CG/Still.png"));
        content.Write("Scenes/Stills.scene.json", R"({"objects": [
            {"name": "Kit", "components": {"CameraKit": {}}},
            {"name": "Defib", "components": {"ShockSystem": {}, "SpriteFlashSystem": {
                "targetSpriteRenderer": "Still", "backupSpriteRenderer": "Backup", "volume1": "Look"}},
             "children": [{"name": "Still", "components": {"SpriteRenderer": {}}},
                          {"name": "Backup", "components": {"SpriteRenderer": {}}},
                          {"name": "Look", "components": {"Volume": {"weight": 0}}}]}]})");
        Engine::Scenes::Load("Stills", Engine::LoadMode::Single);
        RunFrames();
    }

    // Starts a command by name without a dialogue; the words are its arguments as text, so the
    // ending's index is passed as "2".
    RoutineHandle Do(const std::string& command, const std::vector<std::string>& words = {}) {
        return Engine::Routines::Start(Engine::Application::Current(), _commands.Run(command, words));
    }

    static SpriteFlashSystem& Stills() { return *Engine::Scenes::Find("Defib")->Get<SpriteFlashSystem>(); }

    Engine::Script::CommandTable _commands;
};

TEST_F(SpriteFlashSystemTest, TheFirstEndingStillIsThereAtOnceAndTheNextFadesInOverTheSame) {
    auto& still = *Stills().targetSpriteRenderer;
    EXPECT_FALSE(still.IsEnabled());
    const RoutineHandle first = Do("trigger_ending", {"Still", "2"});
    // Two frames are enough for the first still, which shows at full opacity without a fade.
    RunFrames(2);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_EQ(still.color.a, 1);

    const RoutineHandle second = Do("trigger_ending", {"Still", "2"});
    RunFrames();
    EXPECT_LT(still.color.a, 0.1f) << "the same renderer, from transparent";
    // The refused routine is over as soon as it starts, so no frame has to run here. The fade goes
    // on undisturbed, as the checks after it show.
    EXPECT_FALSE(Do("play_shock_flashback", {"Still"}).IsRunning()) << "refused while it fades";
    EXPECT_EQ(log.Take("无法开始闪烁：isFading=True"), 1);
    RunSeconds(2.05);
    EXPECT_FALSE(second.IsRunning());
    EXPECT_TRUE(still.IsEnabled());
    EXPECT_EQ(Stills().CurrentEndingIndex(), 2);

    // A name with no picture under "CG/" also ends the routine at once, and leaves two messages in
    // the log: one about the ending and one about the resource.
    EXPECT_FALSE(Do("trigger_ending", {"Missing"}).IsRunning());
    EXPECT_EQ(log.Take("无法加载结局图片: CG/Missing"), 1);
    EXPECT_EQ(log.Take("资源CG/Missing不存在"), 1);
}

TEST_F(SpriteFlashSystemTest, AFlashbackComesAndGoesInTwiceItsFadeAndAsksForItsNode) {
    const RoutineHandle flashback = Do("play_shock_flashback", {"Still"});
    auto& still = *Stills().targetSpriteRenderer;
    // The picture comes and goes in equal parts, so 0.2 seconds is near its peak, and 0.2 + 0.25 =
    // 0.45 seconds is past its end.
    RunSeconds(0.2);
    EXPECT_TRUE(still.IsEnabled() && Stills().backupSpriteRenderer->IsEnabled());
    EXPECT_GT(still.color.a, 0.9f);
    EXPECT_GT(Stills().volume1->weight, 0.9f) << "the screen effect rises with the picture";
    EXPECT_TRUE(flashback.IsRunning());
    RunSeconds(0.25);
    EXPECT_FALSE(flashback.IsRunning());
    EXPECT_EQ(Stills().volume1->weight, 0) << "and is gone with it";
    // Both renderers are switched off at the end and not just made transparent.
    EXPECT_FALSE(still.IsEnabled() || Stills().backupSpriteRenderer->IsEnabled());
    EXPECT_EQ(log.Take("闪烁效果完成"), 1);
}

} // namespace
} // namespace Orvane
