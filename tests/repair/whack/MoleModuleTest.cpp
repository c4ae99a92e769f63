/*
 * Lights one mole and checks what it shows and reports as it runs out, is hit or is stopped, at a
 * fixed 20 frames a second. The fixture builds the mole and its child objects in code, starts its
 * waiting state and notes each reported end in `ends`, true for a hit. Each test calls LightOn,
 * lets time pass and then compares the screen text, the bar or the picture's material with the
 * reports.
 */
#include "repair/whack/MoleModule.h"

#include "engine/core/Format.h"
#include "engine/render/Material.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using Engine::Color;
using Engine::SceneObject;
using Orvane::FixSystem::MoleModule;

class MoleModuleTest : public EngineTest {
protected:
    MoleModuleTest() {
        frameSeconds = 1.0 / 20;
        auto& object = SceneObject::Create("Mole");
        object.CreateChild("Socket").CreateChild("Left");
        object.Find("Socket")->CreateChild("Right");
        object.CreateChild("Module Pic").Add<Engine::SpriteRenderer>();
        object.CreateChild("Screen Text").Add<Engine::Text>();
        object.CreateChild("Process Bar").Add<Engine::SpriteRenderer>();
        mole = object.Add<MoleModule>();
        mole->isInMoleGame = true;
        mole->StartFlicker();
        // Connected once, so it serves a test's first light only: a later LightOn ends without
        // adding to `ends`.
        mole->OnLightMoleEnd.Connect(*mole, [this](MoleModule&, bool hit) { ends.push_back(hit); });
    }

    std::string Screen() const { return mole->Object().Find("Screen Text")->Get<Engine::Text>()->GetText(); }
    Color Bar() const { return mole->Object().Find("Process Bar")->Get<Engine::SpriteRenderer>()->color; }
    float BarLength() const { return mole->Object().Find("Process Bar")->Transform().LocalScale().x; }
    const Engine::Material& Picture() const { return *mole->targetSpriteRenderer->material; }

    Engine::Ref<MoleModule> mole;
    std::vector<bool> ends;
};

TEST_F(MoleModuleTest, AnUnhitMoleCountsDownAndReportsOnceThatItWasMissed) {
    mole->LightOn(1);
    EXPECT_EQ(Screen(), "100.0%");
    EXPECT_EQ(Picture().GetFloat(MoleModule::kOverlayParameter), 1);
    EXPECT_EQ(Bar(), (Color{1, 0, 0, 1}));
    RunSeconds(0.5);
    // One frame is 5 points of a one-second light, so a tolerance of 6 allows the count to be a
    // frame early or late.
    EXPECT_NEAR(mole->Percentage(), 50, 6);
    EXPECT_NEAR(BarLength(), mole->Percentage() / 100, 1e-4f);
    EXPECT_EQ(Screen(), Engine::Format("{0:F1}%", mole->Percentage()));
    RunSeconds(0.7);
    EXPECT_EQ(ends, std::vector<bool>{false});
    EXPECT_FALSE(mole->isLightOn);
    EXPECT_EQ(Screen(), "Checking...");
    EXPECT_EQ(Bar(), Color::Clear());
    EXPECT_EQ(Picture().GetFloat(MoleModule::kOverlayParameter), 0);
    EXPECT_EQ(Picture().GetFloat(MoleModule::kGlowParameter), 1);
}

TEST_F(MoleModuleTest, AHitStopsTheCountDownAndShowsSuccessBeforeWaitingAgain) {
    mole->LightOn(1);
    RunSeconds(0.6);
    mole->PlugIn();
    // Kept to prove that the count stands still after the hit, although half a second more passes
    // below.
    const float stoppedAt = mole->Percentage();
    EXPECT_EQ(ends, std::vector<bool>{true});
    RunFrames();
    EXPECT_EQ(Screen(), "Success");
    EXPECT_EQ(Bar(), (Color{0, 1, 0, 1}));
    mole->PlugIn(); // No longer lit: nothing.
    RunSeconds(0.5);
    EXPECT_EQ(mole->Percentage(), stoppedAt);
    EXPECT_EQ(ends, std::vector<bool>{true});
    EXPECT_EQ(Screen(), "Success");
    // Success is still up half a second after the hit and has given way to the waiting text by 0.8
    // seconds.
    RunSeconds(0.3);
    EXPECT_EQ(Screen(), "Checking...");
    EXPECT_EQ(Bar(), Color::Clear());
}

TEST_F(MoleModuleTest, ASubscriberHearsOnlyTheLightItWasAddedFor) {
    mole->LightOn(0.2f);
    RunSeconds(0.4);
    // This light runs out as well, yet `ends` keeps its single entry.
    mole->LightOn(0.2f);
    RunSeconds(0.4);
    EXPECT_EQ(ends, std::vector<bool>{false});
}

TEST_F(MoleModuleTest, TheLastHitShowsSuccessForItsTimeAndThenNothing) {
    mole->LightOn(1);
    RunFrames();
    mole->PlugIn();
    // Stopping right after the hit must not cut the success short; once its time is over the
    // screen goes blank instead of back to "Checking...".
    mole->StopFlicker();
    RunSeconds(0.6);
    EXPECT_EQ(Screen(), "Success");
    RunSeconds(0.4);
    EXPECT_EQ(Screen(), "");
    EXPECT_EQ(Picture().GetFloat(MoleModule::kGlowParameter), 0);
    mole->PlugIn();
    EXPECT_EQ(ends, std::vector<bool>{true});
}

} // namespace
} // namespace Testing
