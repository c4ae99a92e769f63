/*
 * Plays the engine minigame as a player and the story would, with pointer moves, story commands
 * and simulated time, then checks speed, cord, cover, gears, gauge and sound. PatientEngineTest
 * builds the view, finds the cord in it and remembers where the cord hangs, so its tests can speak
 * of depth below that place. Most of its pulls count only after the active_engine_pull command has
 * run. MotorTest builds its own view with sound kept in memory and judges the motor by the peak
 * and frequency of what was recorded.
 */
#include "minigames/engine/EngineSystem.h"

#include "engine/locale/Localization.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "minigames/ChestTest.h"
#include "minigames/engine/CordPull.h"
#include "minigames/engine/ProgressBarGridCircular.h"
#include "presentation/effects/Shudder.h"
#include "support/Listening.h"

#include <fmt/format.h>

namespace Orvane {
namespace {

constexpr float kNear = 0.01f;

// The members below are initialised before the constructor body runs, and in the order they are
// declared: the cord is looked up in the engine, and the rest position is read from the cord.
// Reordering them would read a Ref that is not set yet.
class PatientEngineTest : public ChestTest {
protected:
    PatientEngineTest() {
        engine->engineConfig.pullCount = 3;
        engine->engineConfig.returnSpeed = 4;
        cord->maxDistance = 2;
        Begin(Framework::CameraEnum::Engine);
    }

    void Grab() {
        MovePointer(OnScreen(rest));
        Press();
        RunFrames();
    }
    // Positive depths lie below the rest position and negative ones above it. This only moves the
    // pointer, so Grab has to come first for the cord to follow.
    void PullTo(float depth) { GlidePointer(OnScreen(rest - Vec2(0, depth))); }
    void Pull(float depth) {
        Grab();
        PullTo(depth);
        Release();
        // From the full depth of 2 at a return speed of 4 the cord needs half a second, so after
        // one second it hangs at rest again.
        RunSeconds(1);
    }
    float Depth() const { return rest.y - cord->Transform().Position().y; }
    float Shine() const {
        return cord->Object().Get<Engine::SpriteRenderer>()->material->GetFloat(CordPull::kShineFade);
    }

    Ref<EngineSystem> engine = MakeView<EngineSystem>("Repair/Engine/View", {40, 0});
    Ref<CordPull> cord = engine->Object().GetInChildren<CordPull>();
    Vec2 rest = cord->Transform().Position();
};

TEST_F(PatientEngineTest, OnlyTheDownwardWayOfAnActivePullCounts) {
    // A full pull before the command has no effect on the speed.
    Pull(2);
    EXPECT_EQ(engine->curSpeed, 0);

    RunCommand("active_engine_pull");
    Grab();
    // Down 1, up past the rest position, then down beyond the limit: the last depth of 3 is cut to
    // the maxDistance of 2.
    for (const float depth : {1.0f, -1.0f, 3.0f})
        PullTo(depth);
    EXPECT_NEAR(engine->curSpeed, 0.5f, kNear);
    EXPECT_NEAR(Depth(), 2, kNear);

    Release();
    // At speed 4 the cord covers 1.6 of its 2 units in 0.4 seconds, so it is still on its way. The
    // next 0.15 seconds take it past the 0.5 it needs.
    RunSeconds(0.4);
    EXPECT_GT(Depth(), kNear);
    RunSeconds(0.15);
    EXPECT_EQ(Depth(), 0);
}

TEST_F(PatientEngineTest, APullUpwardsWagsTheCordOnceAndAddsNothing) {
    RunCommand("active_engine_pull");
    const float restAngle = cord->Transform().LocalAngle();
    // Samples the angle after every frame, because a wag swings both ways and a single look at the
    // end could catch it passing through rest.
    const auto widestWag = [&](double seconds) {
        float widest = 0;
        for (double passed = 0; passed < seconds; passed += frameSeconds) {
            RunFrames();
            widest = std::max(widest, std::abs(cord->Transform().LocalAngle() - restAngle));
        }
        return widest;
    };
    Grab();
    PullTo(-1);
    EXPECT_GT(widestWag(0.6), 5);
    EXPECT_GT(widestWag(0.6), 5) << "Still wagging a second on, for a player who looks up after pulling";
    // The two windows above used up 1.2 seconds, so this runs out the rest of the shudder with 0.1
    // to spare. The cord must then be at exactly its old angle.
    widestWag(kShudderSeconds - 1.2 + 0.1);
    EXPECT_EQ(cord->Transform().LocalAngle(), restAngle);
    PullTo(-0.1); // Back down and up again within the same pull: answered once is enough.
    PullTo(-1);
    EXPECT_EQ(widestWag(0.3), 0);
    Release();
    RunSeconds(1);
    // The way from -1 to -0.1 went downwards, but wholly above the rest position, so it adds no
    // speed either.
    EXPECT_EQ(engine->curSpeed, 0);
    EXPECT_EQ(Depth(), 0);

    Grab(); // The next pull, down as it should be, does not wag.
    PullTo(1);
    EXPECT_EQ(widestWag(0.3), 0);
    EXPECT_GT(engine->curSpeed, 0);
    Release();
}

TEST_F(PatientEngineTest, APauseHoldsThePull) {
    RunCommand("active_engine_pull");
    Grab();
    // Time stops while the cord is already held, so the pointer's way down must add nothing in the
    // middle of a pull.
    Time::SetScale(0);
    PullTo(2);
    EXPECT_EQ(engine->curSpeed, 0);
}

TEST_F(PatientEngineTest, ReachingTheTargetEndsThePullAndIsReportedOnce) {
    engine->targetSpeed = 0.75f;
    RunCommand("active_engine_pull");
    Pull(2);
    Pull(2);
    EXPECT_EQ(Variable<float>("$started"), 0);
    Grab();
    PullTo(2);
    // The pointer is still held at depth 2, yet the cord is already back above 1: reaching the
    // target ends the pull without waiting for the release.
    EXPECT_LT(Depth(), 1);
    Release();

    // Takes the speed below the target and then past it a second time, so $started staying at 1
    // covers a repeated crossing too. The second command holds the story for its 2 seconds.
    RunCommand("step_on_gas -0.5 0.2");
    EXPECT_NEAR(RunCommand("step_on_gas 1.5 2"), 2, 0.05);
    EXPECT_EQ(engine->curSpeed, 1.5f);
    EXPECT_EQ(Variable<float>("$started"), 1);
}

TEST_F(PatientEngineTest, OnlyTheFirstPullEverPutsTheHighlightOut) {
    RunCommand("active_engine_pull");
    EXPECT_EQ(Shine(), 1);
    Pull(0.5f);
    EXPECT_EQ(Shine(), 0);
    RunCommand("active_engine_pull");
    Pull(0.5f);
    // The highlight was out before, so it has been lit again and this second pull left it on.
    EXPECT_EQ(Shine(), 1);
}

TEST_F(PatientEngineTest, TheCoverMovesOnWhileTheStoryDoes) {
    const Vec3 shut = engine->cover->Transform().Position();
    // The command returns almost at once although the cover needs coverMoveDuration. The cord
    // stays out of reach until the move is over.
    EXPECT_LT(RunCommand("open_engine_cover"), 0.05);
    EXPECT_FALSE(cord->IsAvailable());
    RunSeconds(engine->coverMoveDuration);
    EXPECT_TRUE(cord->IsAvailable());
    EXPECT_EQ(engine->cover->color.a, 0);

    // Commands follow each other 0.3 seconds apart, and the last one, a close, decides where the
    // cover ends. The turns in between must not shift its shut position.
    for (const char* command : {"close_engine_cover", "open_engine_cover", "close_engine_cover"}) {
        RunCommand(command);
        RunSeconds(0.3);
    }
    RunSeconds(engine->coverMoveDuration);
    EXPECT_FALSE(cord->IsAvailable());
    EXPECT_EQ(engine->cover->color.a, 1);
    EXPECT_NEAR(glm::distance(engine->cover->Transform().Position(), shut), 0, kNear);
}

TEST_F(PatientEngineTest, TheGearsAndTheGaugeFollowTheSpeed) {
    const auto degreesPerSecond = [&](std::string_view gear) {
        const Engine::Transform& wheel = engine->Object().FindDescendant(gear)->Transform();
        const float before = wheel.Angle();
        RunSeconds(0.25);
        // A quarter of a second is measured, hence the factor 4.
        return Engine::DeltaAngle(before, wheel.Angle()) * 4;
    };
    const float atRest = degreesPerSecond("Flywheel");
    EXPECT_NEAR(atRest, 360 * engine->engineConfig.gearSpeed, 0.1f);
    RunCommand("step_on_gas 0.625 0.1");
    // The minus sign is for a gear turning against the flywheel, at 2.25 times its rate.
    EXPECT_NEAR(degreesPerSecond("Pinion"), -2.25f * atRest * engine->GetSpeedScale(), 0.1f);

    SceneObject& dial = engine->Object().GetInChildren<ProgressBarGridCircular>()->Object();
    EXPECT_EQ(dial.Find("Lit")->GetAllInChildren<Engine::Image>().size(), 13);
    // Started, the engine stands short of the red end, which stays for what is not well.
    RunCommand(fmt::format("step_on_gas {} 0.1", engine->targetSpeed - 0.005f));
    RunSeconds(0.2);
    const auto lit = dial.Find("Lit")->GetAllInChildren<Engine::Image>();
    ASSERT_EQ(lit.size(), 20);
    // The colours run from green at index 0 to yellow at 16 and lose green after that. The last
    // lit segment, 19, still has more than 0.7 of it.
    EXPECT_GT(lit.back()->color.g, 0.7f);
    EXPECT_EQ(lit[0]->color, Color::FromRgb(0x00ff00));
    EXPECT_EQ(lit[16]->color, Color::FromRgb(0xffeb04));
    EXPECT_LT(lit[19]->color.g, lit[17]->color.g);
    // DeltaAngle lets 270 pass for -90, which is the same direction.
    EXPECT_NEAR(Engine::DeltaAngle(-90, lit[8]->Transform().Angle()), 0, kNear);
    for (const char* table : {"Strings/Test/ja-JP.txt", "Strings/Test/zh-Hans.txt"})
        content.Write(table, "");
    for (const auto& [locale, reading] :
         {std::pair("en", "10000 RPM"), std::pair("ja-JP", "10000 回転"), std::pair("zh-Hans", "10000 转")}) {
        // No frame runs before the check, so the reading has to change with the selection itself.
        Service<Engine::Localization>().Select(locale);
        EXPECT_EQ(dial.GetInChildren<Engine::Text>()->GetText(), reading);
    }

    auto& gauge = *dial.Get<ProgressBarGridCircular>();
    gauge.SetCurrentValue(99);
    // A value beyond the scale is cut to 32, well past the 20 segments lit near the target.
    EXPECT_EQ(gauge.CurrentValue(), 32);
    gauge.SetHasText(!gauge.HasText());
    EXPECT_FALSE(dial.GetInChildren<Engine::Text>());
}

class MotorTest : public ChestTest {
protected:
    MotorTest() : ChestTest(Platform::SoundOutput::Memory) {}

    /// What is heard once the sound has settled.
    std::vector<float> Hear() {
        // The first two seconds are recorded and dropped, so a change of speed or camera has died
        // down before the second that is returned.
        Testing::Listen(*this, 2);
        return Testing::Listen(*this, 1);
    }
};

TEST_F(MotorTest, RisesWithTheSpeedAndIsHeardOnlyInItsView) {
    // The view is not silent with the engine at rest. A peak above this level is taken for the
    // motor.
    constexpr float kAboveTheAmbience = 0.07f;
    const auto engine = MakeView<EngineSystem>("Repair/Engine/View", {40, 0});
    Begin(Framework::CameraEnum::Engine);
    EXPECT_LT(Testing::PeakOf(Hear()), kAboveTheAmbience);

    // Set directly, without pulls or commands, so the sound depends on the speed alone.
    engine->curSpeed = 0.2f;
    const std::vector<float> slow = Hear();
    engine->curSpeed = 0.9f;
    const std::vector<float> fast = Hear();
    EXPECT_GT(Testing::PeakOf(slow), kAboveTheAmbience);
    EXPECT_GT(Testing::FrequencyOf(fast), 1.3f * Testing::FrequencyOf(slow));

    // The speed is still 0.9 here, so leaving the view is what silences the motor.
    Framework::CameraKit::Instance()->ResetCamera();
    EXPECT_LT(Testing::PeakOf(Hear()), kAboveTheAmbience);
}

} // namespace
} // namespace Orvane
