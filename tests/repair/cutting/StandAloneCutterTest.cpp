/*
 * Exercises the cutting tools that work without the repair room, each in a small scene written for
 * its test. One group clicks on a CutLine, which keeps the covered pieces as fractions of its
 * whole length and merges them until the line is cut down. The other pulls a CuttingSystem round a
 * picture with the pointer, which leaves a trail that passes into a lasting line, and lets a heat
 * piece cool until it is destroyed.
 */
#include "app/Types.h"
#include "engine/render/Bitmap.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Scenes.h"
#include "repair/cutting/CutLine.h"
#include "repair/cutting/CutLineManager.h"
#include "repair/cutting/CuttingSystem.h"
#include "repair/cutting/GearController.h"
#include "repair/cutting/HeatLineSegmentController.h"
#include "support/EngineTest.h"

namespace Orvane {
namespace {

using Range = CutLine::Range;

class StandAloneCutterTest : public Testing::EngineTest {
protected:
    // The scenes name their components by type, so the types have to be registered before the
    // first Load.
    StandAloneCutterTest() { RegisterAllTypes(); }

    // The camera's entry ends in a comma, so the text passed in must hold at least one object for
    // the scene to be valid JSON.
    void Load(std::string_view objects) {
        content.Write("Scenes/Cutter.scene.json", std::string(R"({"objects": [
            {"name": "Camera", "position": [0, 0, -10], "components": {"Camera": {}}},)") +
                                                      std::string(objects) + "]}");
        Engine::Scenes::Load("Cutter", Engine::LoadMode::Single);
        RunFrames();
    }

    /// A square of four units with its corners at (-1, -1) and (3, 3).
    static CutLine& SquareLine() {
        // Init writes to the list it is given: the four corners come back as five, so it cannot be
        // handed a constant outline.
        auto& line = *Engine::Scenes::Find("Line")->Get<CutLine>();
        std::vector<Vec3> square{{-1, -1, 0}, {3, -1, 0}, {3, 3, 0}, {-1, 3, 0}};
        line.Init(square, 0.5f);
        EXPECT_EQ(square.size(), 5) << "the caller's outline is closed";
        return line;
    }

    // Puts the world's origin at (960, 540) with 108 pixels to a unit, so (0, -1.3) becomes (960,
    // 399.6).
    static Vec2 OnScreen(Vec2 world) { return {960 + world.x * 108, 540 + world.y * 108}; }
};

TEST_F(StandAloneCutterTest, ClicksAlongTheLineCoverItsPiecesUntilItIsCutDown) {
    Load(R"({"name": "Line", "components": {"LineRenderer": {}, "CutLine": {}}})");
    CutLine& line = SquareLine();
    int cutDown = 0;
    line.OnCuttingDown.Connect(line, [&] { ++cutDown; });
    const auto& material = *line.Object().Get<Engine::LineRenderer>()->material;
    // Four sides of four units.
    EXPECT_EQ(material.GetFloat("_TotalLength"), 16);

    line.DetectLineClick({10, 10}, 0.5f);
    EXPECT_EQ(log.Take("rangesCount"), 0) << "outside the box, nothing is said";
    // The middle of the square is two units from each side, far beyond the reach of 0.5, but it
    // passes the test against the box and so gets as far as the message.
    line.DetectLineClick({1, 1}, 0.5f);
    EXPECT_EQ(log.Take("rangesCount:0"), 1) << "inside the box, but far from the line";

    line.DetectLineClick({1, -1}, 0.5f);
    // The click is two units along the line and reaches 0.5 each way, covering 1.5 to 2.5 of 16
    // units: 1.5 / 16 = 0.09375 and 2.5 / 16 = 0.15625.
    EXPECT_THAT(line.GetRecordedRanges(), testing::ElementsAre(Range{0.09375f, 0.15625f}));
    // Clicks 0.8 apart that reach 0.5 each way overlap by 0.2, so no gap is left between
    // neighbours. The four sides take turns, so the pieces arrive out of order and have to be
    // merged into one.
    for (float x = -1; x <= 3; x += 0.8f)
        for (const Vec2& point : {Vec2(x, -1), Vec2(3, x), Vec2(x, 3), Vec2(-1, x)})
            line.DetectLineClick(point, 0.5f);
    EXPECT_THAT(line.GetRecordedRanges(), testing::ElementsAre(Range{0, 1}));
    EXPECT_GT(cutDown, 0);
    EXPECT_EQ(material.GetFloat("_RangeCount"), 1);
    // The material gets each range as a vector with its start in x and its end in y.
    EXPECT_EQ(material.GetVectors("_Ranges").front(), Engine::Vec4(0, 1, 0, 0));
    EXPECT_GT(log.Take("cutting All"), 0);
    log.Take("Ranges: ");
    log.Take("rangesCount");
    line.HideLine();
    EXPECT_FALSE(line.Object().IsActive());
}

TEST(CutLinePiecesTest, PiecesMergeAcrossGapsOfAtMostAFiftiethAndAPointSegmentIsWhole) {
    // The pieces are given out of order and come back sorted. The gap from 0.2 to 0.24 is closed,
    // while the gaps of 0.06, from 0.26 to 0.32 here and from 0.2 to 0.26 below, stay open.
    EXPECT_THAT(CutLine::Merged({{0.32f, 0.4f}, {0.1f, 0.2f}, {0.24f, 0.26f}}),
                testing::ElementsAre(Range{0.1f, 0.26f}, Range{0.32f, 0.4f}));
    EXPECT_THAT(CutLine::Merged({{0.1f, 0.2f}, {0.26f, 0.3f}}), testing::SizeIs(2));
    // A segment without length has no fraction to work out: it counts as whole when the click
    // reaches it, 0.2 away here, and as untouched when it does not, one unit away below.
    EXPECT_EQ(CutLine::CoveredPart({1, 1}, {1, 1}, {1.2f, 1}, 0.5f), (Range{0, 1}));
    EXPECT_EQ(CutLine::CoveredPart({1, 1}, {1, 1}, {2, 1}, 0.5f), std::nullopt);
    // At a height of 0.3 a reach of 0.5 covers sqrt(0.25 - 0.09) = 0.4 to each side of x = 2. That
    // is 1.6 to 2.4 of four units, or 0.4 to 0.6.
    EXPECT_EQ(CutLine::CoveredPart({0, 0}, {4, 0}, {2, 0.3f}, 0.5f), (Range{0.4f, 0.6f}));
    EXPECT_EQ(CutLine::CoveredPart({0, 0}, {4, 0}, {-0.5f, 0}, 0.5f), std::nullopt) << "it only touches the end";
}

TEST_F(StandAloneCutterTest, TheStandAloneCutterSnapsAndIsPulledRoundLeavingATrail) {
    Engine::Bitmap square{108, 108, std::vector<Engine::Pixel>(108 * 108, Engine::ToPixel(Color::White()))};
    square.WritePng(content.Path() / "Square.png");
    content.Write("Square.sprite.json", R"({"pixelsPerUnit": 54})");
    Load(R"({"name": "Picture", "components": {"SpriteRenderer": {"sprite": "Square"}}},
            {"name": "Cutter", "components": {"CuttingSystem": {"TargetspriteRenderer": "/Picture"},
                                              "GearController": {}, "CutLineManager": {"cutLineDelay": 0.5}}})");
    EXPECT_EQ(log.Take("InitializeCutting: edgePoints count = "), 1);
    auto& cutter = *Engine::Scenes::Find("Cutter")->Get<CuttingSystem>();
    auto& trail = *Engine::Scenes::Find("Cutter")->Get<CutLineManager>();
    // The enlarged outline has its lower edge at y = -1.2, so the pointer is 0.1 away from it,
    // near enough for the drill to snap on.
    MovePointer(OnScreen({0, -1.3f}));
    RunFrames();
    EXPECT_EQ(cutter.CurrentState(), CuttingSystem::State::Traction);
    EXPECT_EQ(log.Take("Switched to Traction state"), 1);

    Press();
    for (int frame = 0; frame < 60; ++frame) {
        const Vec2 drill(cutter.Transform().Position());
        // The pointer is set anew from the drill's position in each frame, so it stays half a unit
        // ahead and the pull never runs out.
        MovePointer(OnScreen(drill + Vec2(0.5f, 0)));
        RunFrames();
    }
    EXPECT_TRUE(Engine::Scenes::Find("Cutter")->Get<GearController>()->IsRotating());
    EXPECT_GT(cutter.Transform().Position().x, 0.8f) << "two units a second along the bottom edge";
    EXPECT_NEAR(cutter.Transform().Position().y, -1.2f, 0.01f);
    EXPECT_GT(trail.Trail().Points().size(), 10);
    EXPECT_FALSE(trail.MainLine()->positions.empty()) << "the oldest points have joined the lasting line";
    EXPECT_TRUE(Engine::Scenes::Find("Cutter")->GetInChildren<HeatLineSegmentController>());
    Release();
    RunFrames();
    EXPECT_FALSE(trail.IsCutting());
    EXPECT_EQ(cutter.CurrentState(), CuttingSystem::State::Traction);
    // The GearFollower of the repair room stays on its outline in the same situation, so the two
    // must not be given one shared rule for letting go.
    MovePointer(OnScreen({-5, 4}));
    RunFrames();
    EXPECT_EQ(cutter.CurrentState(), CuttingSystem::State::Follow) << "this one lets go when pulled away";
    log.Take("Distance to nearest point");
}

TEST_F(StandAloneCutterTest, AHeatPieceCoolsToBlackAndGoes) {
    Load(R"({"name": "Piece", "components": {"LineRenderer": {}, "HeatLineSegmentController": {"duration": 1}}},
            {"name": "Bare", "components": {"HeatLineSegmentController": {}}})");
    EXPECT_EQ(log.Take("HeatLineSegmentController需要LineRenderer组件"), 1);
    // This reference points into the piece and must not be used once the piece is destroyed, so
    // the last check looks for the object by name.
    const auto& line = *Engine::Scenes::Find("Piece")->Get<Engine::LineRenderer>();
    RunSeconds(0.37);
    EXPECT_NEAR(line.startColor.g, 0, 0.02f) << "red by four tenths of its life";
    EXPECT_NEAR(line.endColor.r, 1, 0.02f);
    RunSeconds(0.3);
    EXPECT_NEAR(line.startColor.r, 0, 0.05f);
    // 0.37 + 0.3 + 0.35 = 1.02 seconds, just past the duration of one second.
    RunSeconds(0.35);
    EXPECT_FALSE(Engine::Scenes::Find("Piece"));
}

} // namespace
} // namespace Orvane
