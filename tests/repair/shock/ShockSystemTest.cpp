/*
 * Works a defibrillator through a simulated pointer and through the shock commands, and checks its
 * lever, charge bar, flash, abnormal mode and paddles as time passes. Load has to come first,
 * since Shock() looks the system up in the running scene. Pulling the lever charges the bar, and
 * letting go or reaching the full bar drains it; the automatic charge does the same without the
 * pointer. Do starts a command and returns while it may still be running, so the tests move time
 * on in small steps and sample in between. Those sample times depend on the lengths of the steps,
 * so changing a duration means changing them too.
 */
#include "repair/shock/ShockSystem.h"

#include "app/Types.h"
#include "app/commands/Commands.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "repair/flash/SpriteFlashSystem.h"
#include "repair/monitor/RobotECGWave.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

namespace Orvane {
namespace {

// A defibrillator seen by a camera of its own: the lever, a collider of one unit, in the middle of the screen, and a
// bar of three segments. Without a dialogue, nobody hears of a full charge.
class ShockSystemTest : public Testing::EngineTest {
protected:
    ShockSystemTest() {
        // The types must be registered before a scene can name them as components.
        RegisterAllTypes();
        RegisterShockCommands(_commands);
        // A picture of 4 by 4 needs exactly 16 pixels. It stands by as a still for the test that
        // lists it as a head sprite.
        Engine::Bitmap square{4, 4, std::vector<Engine::Pixel>(16, Engine::ToPixel(Color::White()))};
        square.WritePng(content.PlaceFor("CG/Still.png"));
    }

    // The first argument is pasted into the fields of ShockSystem, the second behind it as further
    // components. Both follow an existing entry, so a text that is not empty has to begin with a
    // comma. Braces that belong to the JSON are doubled for fmt; the two single pairs take the
    // arguments.
    void Load(std::string_view shockFields = "", std::string_view more = "") {
        content.Write("Scenes/Shock.scene.json", fmt::format(R"({{"objects": [
            {{"name": "Camera", "position": [160, 0, -10], "components": {{"Camera": {{}}}}}},
            {{"name": "Defib", "position": [160, 0], "components": {{
                "ShockSystem": {{"lever": "Lever", "progressBar": "Bar", "progressBarFg": "Bar/Fill",
                                "flashHeadSpriteRenderer": "Head", "flashBackgroundSpriteRenderer": "Background",
                                "leftShockDevice": "Left", "leftShockDeviceTargetPos": [-2, 0, 0] {}}} {}}},
             "children": [
                {{"name": "Lever", "components": {{"CircleCollider": {{"radius": 1}}}}}},
                {{"name": "Left", "position": [-6, 0]}},
                {{"name": "Head", "components": {{"SpriteRenderer": {{}}}}}},
                {{"name": "Background", "components": {{"SpriteRenderer": {{}}}}}},
                {{"name": "Monitor", "components": {{"LineRenderer": {{}}, "RobotECGWave": {{}}}}}},
                {{"name": "Bar", "scale": 0.01, "components": {{"UiRect": {{"size": [300, 40]}}, "Canvas": {{"space": "World"}},
                                                               "SegmentedBar": {{"maxValue": 3, "fill": "Fill"}}}},
                 "children": [{{"name": "Fill", "components": {{"UiRect": {{}}, "Image": {{"color": "#59f0d0"}}}}}}]}}]}}]}})",
                                                             shockFields, more));
        Engine::Scenes::Load("Shock", Engine::LoadMode::Single);
        RunFrames();
    }

    static ShockSystem& Shock() { return *Engine::Scenes::Find("Defib")->Get<ShockSystem>(); }
    // The bar counts whole segments; CurrentProgress also shows the part of a segment in between.
    static int Bar() { return Shock().progressBar->CurrentValue(); }

    // The handle tells whether the command is still running, which several tests use to check how
    // long it takes.
    RoutineHandle Do(const std::string& command, const std::vector<std::string>& words = {}) {
        return Engine::Routines::Start(Engine::Application::Current(), _commands.Run(command, words));
    }

    /// Presses on the lever and draws the pointer that far to the right, and holds it there.
    void PullLever(float points, double seconds = 0.2) {
        // The middle of the screen, where the lever is. At half a degree a point, a pull of 60
        // points turns it by 30 degrees.
        PressAt({960, 540});
        GlidePointer({960 + points, 540}, seconds);
    }

    Engine::Script::CommandTable _commands;
};

TEST_F(ShockSystemTest, TheLeverTurnsHalfADegreeAPointAndChargesTheBarTwiceAsFastAtFull) {
    Load();
    PressAt({960, 540});
    GlidePointer({700, 540}, 0.1);
    EXPECT_EQ(Shock().TargetLeverAngle(), 0) << "not past its rest";
    EXPECT_FALSE(Shock().IsCharging());
    GlidePointer({880, 540}, 0.1);
    // The pointer is still 80 points left of where it was pressed, yet the lever is at full.
    // Movement adds up and is clamped at 0 on the way left, so the 180 points from 700 to 880
    // count in full: 180 / 2 = 90.
    EXPECT_EQ(Shock().TargetLeverAngle(), 90) << "180 points from where it was pressed, and clamped since";
    EXPECT_TRUE(Shock().IsCharging());
    RunSeconds(0.5);
    EXPECT_NEAR(Shock().CurrentLeverAngle(), 90, 1) << "the visible lever has caught up";
    // The transform turns the other way: a lever angle of 90 is a local angle of -90.
    EXPECT_NEAR(Shock().lever->Transform().LocalAngle(), -Shock().CurrentLeverAngle(), 1e-4);
    // At full, two a second: the bar of three is full at about 1.6 s.
    RunSeconds(0.6);
    // After about 1.2 s two segments are full and the third is not.
    EXPECT_EQ(Bar(), 2);
    RunSeconds(0.5);
    EXPECT_FALSE(Shock().IsCharging()) << "a full bar ends the charge although the lever is held";
    EXPECT_EQ(Shock().TargetLeverAngle(), 0);
    // Draining takes a second, as it does after letting go, although the pointer is still held
    // down.
    RunSeconds(1.1);
    EXPECT_EQ(Bar(), 0) << "drained";
    // From 880 to 960 is 80 points to the right, or 40 degrees, with no new press.
    GlidePointer({960, 540}, 0.1);
    EXPECT_TRUE(Shock().IsCharging()) << "a further drag to the right charges again";
    Release();
}

TEST_F(ShockSystemTest, LettingGoEarlyDrainsTheBarInASecond) {
    Load();
    PullLever(60);
    RunSeconds(1);
    ASSERT_EQ(Bar(), 1);
    Release();
    RunFrames();
    EXPECT_FALSE(Shock().IsCharging());
    RunSeconds(0.5);
    EXPECT_EQ(Bar(), 0);
    // Half way through the drain less than one segment is left: the bar already reads 0 while the
    // progress does not.
    EXPECT_GT(Shock().CurrentProgress(), 0);
    RunSeconds(0.6);
    EXPECT_EQ(Shock().CurrentProgress(), 0);
}

TEST_F(ShockSystemTest, TheAbnormalLeverSwingsByItselfAndIgnoresThePointer) {
    Load();
    Do("start_shock_abnormal");
    float low = 0;
    float high = 0;
    // The 60 frames have to cover a swing to both sides, or one of the extremes would be missed.
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        const float angle = Shock().lever->Transform().LocalAngle();
        low = std::min(low, angle);
        high = std::max(high, angle);
    }
    // A frame need not fall exactly on the turning point, hence the tolerance of one degree.
    EXPECT_NEAR(low, -30, 1);
    EXPECT_NEAR(high, 30, 1);
    EXPECT_EQ(Shock().progressBarFg->color, (Color{1, 0, 0, 1}));
    // In normal mode 100 points would turn the lever by 50 degrees and start a charge.
    PullLever(100);
    EXPECT_FALSE(Shock().IsCharging());
    Release();
    Do("stop_shock_abnormal");
    RunFrames();
    // The colour that the scene gives the fill is restored, not a default one.
    EXPECT_EQ(Shock().progressBarFg->color, Color::FromRgb(0x59f0d0));
}

TEST_F(ShockSystemTest, AnAbnormalModeFlickersAndShakesOnceOverAndGoesOnAfterAnAutomaticCharge) {
    // The head doubles as the spark and the background as the panel, which saves adding objects to
    // the scene.
    Load(R"(, "sparkEffect1": "Head", "operationPanel": "Background")");
    SceneObject& spark = Shock().flashHeadSpriteRenderer->Object();
    struct Seen {
        int toggles = 0;
        // Starts above the longest turn of 0.3 s, so the first turn measured replaces it.
        double shortestTurn = 1;
        bool shaken = false;
    };
    const auto watch = [&](double seconds) {
        Seen seen;
        double lastToggle = 0;
        const double from = Time::Now();
        // The state is read again before each step, so a change is noticed in the step in which it
        // happens.
        for (bool was = spark.IsActiveSelf(); Time::Now() - from < seconds; was = spark.IsActiveSelf()) {
            RunFrames();
            if (spark.IsActiveSelf() != was) {
                // The first toggle is counted but not measured, since there is no earlier one to
                // measure from.
                if (seen.toggles++ > 0)
                    seen.shortestTurn = std::min(seen.shortestTurn, Time::Now() - lastToggle);
                lastToggle = Time::Now();
            }
            // One frame away from the origin, where the panel rests, is enough to count as shaken.
            seen.shaken = seen.shaken || Shock().operationPanel->Transform().LocalPosition() != Vec3(0);
        }
        return seen;
    };

    Do("start_shock_abnormal");
    // Started a second time on purpose: two routines toggling the same spark would give turns
    // shorter than 0.1 s.
    Do("start_shock_abnormal");
    const Seen started = watch(2);
    // Even with turns of 0.3 s there are six in 2 s, so four leaves some room.
    EXPECT_GE(started.toggles, 4);
    EXPECT_GE(started.shortestTurn, 0.09) << "a turn every 0.1 to 0.3 s, by one routine although started twice";

    const RoutineHandle charge = Do("auto_charge_and_release");
    RunSeconds(1.1);
    ASSERT_FALSE(charge.IsRunning());
    // No new start command is given here; the abnormal mode has to take up its effects again by
    // itself.
    const Seen after = watch(2);
    EXPECT_TRUE(after.shaken) << "the panel shakes again after the charge";
    EXPECT_GE(after.toggles, 4) << "and the spark flickers again";
    Do("stop_shock_abnormal");
    RunSeconds(0.5);
    EXPECT_FALSE(spark.IsActiveSelf());
}

TEST_F(ShockSystemTest, TheAutomaticChargeFillsTheBarOnceAndTheLeverRestsMeanwhile) {
    Load();
    const RoutineHandle charge = Do("auto_charge_and_release");
    RunSeconds(0.3);
    // Six segments a second make 1.8 after 0.3 s, which is one whole segment.
    EXPECT_EQ(Bar(), 1) << "three in half a second, at full lever";
    EXPECT_EQ(Shock().lever->Transform().LocalAngle(), -90) << "its spring does not pull it back meanwhile";
    PressAt({960, 540});
    RunFrames();
    // A press on the lever is not taken as a drag while the automatic charge runs.
    EXPECT_FALSE(Shock().IsDraggingLever());
    Release();
    RunSeconds(0.1);
    // 0.4 s at six a second make about 2.4. A double charge would have filled the bar by now.
    EXPECT_EQ(Bar(), 2) << "neither drained early nor charged twice in a frame";
    RunSeconds(0.6);
    EXPECT_FALSE(charge.IsRunning());
    RunSeconds(1.1);
    EXPECT_EQ(Bar(), 0);
    EXPECT_NEAR(Shock().CurrentLeverAngle(), 0, 1);
}

TEST_F(ShockSystemTest, TheFlashGoesBlackWhiteBlackAndFades) {
    Load(R"(, "flashHeadSprites": ["CG/Still", "CG/Still"])");
    Do("play_shock_flash");
    // The alpha is set to 1 so that just the hue is compared, whatever the fade has done.
    const auto background = [] { return Shock().flashBackgroundSpriteRenderer->color.WithAlpha(1); };
    // The samples fall at 0.15, 0.35, 0.52 and 0.80 s: black, white, black, and gone.
    RunSeconds(0.15);
    EXPECT_EQ(background(), Color::Black());
    EXPECT_TRUE(Shock().flashHeadSpriteRenderer->Object().IsActive());
    RunSeconds(0.2);
    EXPECT_EQ(background(), Color::White());
    RunSeconds(0.17);
    EXPECT_EQ(background(), Color::Black());
    RunSeconds(0.28);
    EXPECT_FALSE(Shock().flashBackgroundSpriteRenderer->Object().IsActive());
    EXPECT_FALSE(Shock().flashHeadSpriteRenderer->Object().IsActive());
}

TEST_F(ShockSystemTest, TwoFlashesBegunTogetherGiveTheMonitorBackItsWave) {
    Load("", R"(, "FixLightSystem": {"ecgWave": "Monitor"})");
    const auto wave = [] { return Shock().Object().Find("Monitor")->Get<RobotECGWave>()->waveType; };
    const RobotECGWave::WaveType before = wave();
    Do("play_shock_flash");
    // The second flash begins while the first may already have flattened the wave. If it
    // remembered the flat line as the wave to restore, the monitor would stay flat.
    Do("play_shock_flash");
    RunSeconds(0.3);
    EXPECT_EQ(wave(), RobotECGWave::WaveType::Flatline);
    // 0.9 s in all, past the end of the flash at 0.8 s.
    RunSeconds(0.6);
    EXPECT_EQ(wave(), before);
    EXPECT_FALSE(Shock().flashBackgroundSpriteRenderer->Object().IsActive());
}

TEST_F(ShockSystemTest, WithNoPicturesTheFlashEndsWithoutOneAndEveryStepIsBlack) {
    Load();
    Do("play_shock_flash");
    RunSeconds(0.3);
    // Compared with its alpha, so the background must be opaque as well as black.
    EXPECT_EQ(Shock().flashBackgroundSpriteRenderer->color, Color::Black());
    RunSeconds(0.5);
    EXPECT_EQ(Shock().flashHeadSpriteRenderer->sprite, nullptr);
    EXPECT_FALSE(Shock().flashHeadSpriteRenderer->Object().IsActive());
}

TEST_F(ShockSystemTest, PaddlesComeAndGoAndTheFlashbacksNeedTheirStills) {
    Load();
    const RoutineHandle coming = Do("start_shock");
    RunSeconds(0.5);
    EXPECT_TRUE(coming.IsRunning());
    RunSeconds(0.6);
    EXPECT_FALSE(coming.IsRunning());
    EXPECT_EQ(Shock().leftShockDevice->Transform().LocalPosition(), Vec3(-2, 0, 0));
    // The way back also takes about a second and ends where the scene had placed the paddle, at
    // -6.
    const RoutineHandle going = Do("stop_shock");
    RunSeconds(1.1);
    EXPECT_FALSE(going.IsRunning());
    EXPECT_EQ(Shock().leftShockDevice->Transform().LocalPosition(), Vec3(-6, 0, 0));

    // The handle is asked before any frame runs, so the command has to end at once instead of
    // waiting for pictures.
    EXPECT_FALSE(Do("play_shock_flashback", {"Still"}).IsRunning()) << "no stills beside the defibrillator";
    EXPECT_FALSE(Do("trigger_ending", {"Still"}).IsRunning());
}

} // namespace
} // namespace Orvane
