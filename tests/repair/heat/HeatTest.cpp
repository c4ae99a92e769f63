/*
 * Checks cooling on the repair bench, from the glow handed to the shader to the dialogue line that
 * tells success from failure. The panel tests share a fixture that moves the panel about its
 * target, starts a cooling and times it by the first line spoken. The last test does without the
 * bench and reads the picture of a bare heat map back pixel by pixel.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "repair/BenchTest.h"
#include "repair/heat/DraggableUI.h"
#include "repair/heat/HeatMap.h"
#include "repair/heat/HeatMapController.h"

namespace Orvane {
namespace {

class HeatViewTest : public Testing::BenchTest {
protected:
    void SetUp() override { GoToBench("Body", "node 降温成功\n    Pell: Cool.\nnode 降温失败\n    Pell: Hot.\n"); }

    static HeatMapController& View() { return *Engine::Scenes::Get<HeatMapController>(); }

    // Puts the panel at this offset from its target and lets a frame pass before reading the
    // button. Mark and button must agree wherever the panel stands.
    bool IsButtonUsableAt(Vec3 offsetFromTarget) {
        View().panel->Transform().SetPosition(View().panel->target->Transform().Position() + offsetFromTarget);
        RunFrames();
        EXPECT_EQ(View().panel->buttonMark->IsActive(), View().coolingButton->IsInteractable());
        return View().coolingButton->IsInteractable();
    }
    double SecondsToCoolFrom(int heat) {
        Board().SetHeat(heat);
        // A line left from an earlier cooling would end the wait at once and give a time near
        // zero.
        lines.clear();
        const double start = Time::Now();
        View().StartCooling();
        RunUntil([this] { return !lines.empty(); });
        return Time::Now() - start;
    }
};

TEST_F(HeatViewTest, TheShaderGetsTheGlowOfEachTemperature) {
    struct Case {
        float tempture, uf, modules, back;
    };
    // The last three keep some or all of what went before.
    for (const Case& expected : {Case{0.5f, 2.15f, 1.65f, 1.875f},
                                 {1, 2.8f, 1.8f, 2.25f},
                                 {2, 3.2f, 2.3f, 3.4f},
                                 {3, 3.2f, 2.3f, 3.4f},
                                 {-1, 3.2f, 2.3f, 3.4f},
                                 {0, 0.5f, 2.3f, 3.4f}}) {
        SCOPED_TRACE(expected.tempture);
        // At 0.5 the three values lie halfway between 1.5 and their values at 1, as in (1.5 + 2.8)
        // / 2 = 2.15.
        View().SetTemptureDirect(expected.tempture);
        const auto points = View().heatMaterial->GetVectors("_Points");
        ASSERT_EQ(points.size(), 7U);
        EXPECT_FLOAT_EQ(points[0].z, expected.uf);
        EXPECT_FLOAT_EQ(points[5].z, expected.modules);
        EXPECT_FLOAT_EQ(points[6].z, expected.back);
    }
}

TEST_F(HeatViewTest, TheButtonWorksOnceAndOnlyOverTheTarget) {
    Board().ShowHeatMap();
    EXPECT_FALSE(Board().isAvailable);
    RunSeconds(1.1);
    EXPECT_FALSE(IsButtonUsableAt({1.1f, 0, 0}));
    EXPECT_TRUE(IsButtonUsableAt({1, 0, 0}));
    // A cooling from 2 fails, yet it still uses up the button.
    SecondsToCoolFrom(2);
    EXPECT_FALSE(IsButtonUsableAt({0, 0, 0}));
}

TEST_F(HeatViewTest, CoolingSucceedsOnlyBelowTwo) {
    const Vec3 coolerRest = View().imageToMove->Transform().LocalPosition();
    Board().ShowHeatMap();

    EXPECT_NEAR(SecondsToCoolFrom(2), 3, 0.1);
    EXPECT_EQ(lines.back(), "Hot.");
    EXPECT_EQ(View().Tempture(), 2);
    EXPECT_EQ(Board().HeatValue(), 2);
    ReadToEnd();
    RunSeconds(1);

    EXPECT_NEAR(SecondsToCoolFrom(1), 5, 0.1);
    EXPECT_EQ(lines.back(), "Cool.");
    EXPECT_EQ(View().Tempture(), 0);
    EXPECT_FALSE(Board().InHotErr());
    EXPECT_EQ(View().imageToMove->Transform().LocalPosition(), coolerRest);
}

TEST_F(HeatViewTest, ShownAgainWhileItSlidesOutItStays) {
    Board().ShowHeatMap();
    RunSeconds(1.1);
    Board().HideHeatMap();
    RunSeconds(0.3);
    Board().ShowHeatMap();
    // Long enough for the interrupted slide out to have ended, so a hide left pending would show
    // here.
    RunSeconds(2);
    EXPECT_TRUE(View().panel->Object().IsActive());
    EXPECT_EQ(View().panel->Transform().LocalPosition(), View().inPos);
}

using HeatMapTest = Testing::EngineTest;

TEST_F(HeatMapTest, HeatSpreadsFromTheCentreButNeverToTheBorder) {
    SceneObject& object = SceneObject::Create("Map");
    auto& map = object.Add<HeatMap>();
    map.width = map.height = 5;
    map.heatMapDisplay = object.Add<Engine::Image>();
    const auto heatAt = [&](int x, int y) {
        const Engine::Bitmap picture = map.heatMapDisplay->sprite->texture->ReadPixels();
        return picture.At(x, y).r / 255.0;
    };

    RunFrames();
    // The figures fit one unit of heat shared with the four direct neighbours: 0.6 + 4 * 0.1 = 1.
    // The diagonal cell gets its share later, by way of those neighbours.
    EXPECT_NEAR(heatAt(2, 2), 0.6, 0.01);
    EXPECT_NEAR(heatAt(1, 2), 0.1, 0.01);
    EXPECT_EQ(heatAt(1, 1), 0);

    // Cells run from 0 to 4, so both sources lie just outside the map and must not warm the
    // border.
    map.SetHeatSource(5, 0, 1);
    map.SetHeatSource(0, 5, 1);
    RunFrames(4);
    EXPECT_GT(heatAt(1, 1), 0);
    EXPECT_EQ(heatAt(0, 2), 0);
    EXPECT_EQ(heatAt(0, 3), 0);
}

} // namespace
} // namespace Orvane
