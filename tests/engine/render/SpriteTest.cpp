/*
 * Checks how sprites are cut from a picture by its JSON sidecar, what outlines and bounds they
 * get, and how a renderer carries both into the world. The constructor writes one picture with its
 * sidecar, and the tests load by name: "Sheet" is the whole picture, "Sheet[L]" one part of it.
 * Picture rows count downwards while sprite units count upwards, so heights turn over between the
 * pixels drawn here and the points expected below.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// "Sheet" is 40 x 20. Its right half holds a speck and an L, 16 pixels to a side and 6 thick.
class SpriteTest : public Testing::EngineTest {
protected:
    SpriteTest() {
        Bitmap bitmap{40, 20, std::vector<Pixel>(800)};
        // Above row 12 the letter covers columns 22 to 27, from there down columns 22 to 37. In a
        // part that starts at column 20, at 2 pixels to a unit, that is 1 to 4 and 1 to 9 units
        // across.
        for (int y = 2; y < 18; ++y)
            for (int x = 22; x < (y < 12 ? 28 : 38); ++x)
                bitmap.At(x, y).a = 255;
        // Inside the L's part but touching no pixel of the letter, so that the outline has a
        // smaller shape to pass over.
        bitmap.At(35, 0).a = 255;
        bitmap.WritePng(content.Path() / "Sheet.png");
        content.Write("Sheet.sprite.json", R"({"pixelsPerUnit": 2, "pivot": [0, 0],
            "sprites": {"Empty": {"rect": [0, 0, 20, 20], "pivot": [1, 0.5]}, "L": {"rect": [20, 0, 20, 20]},
                        "Speck": {"rect": [34, 0, 3, 1]}}})");
    }
};

TEST_F(SpriteTest, ASheetsSpritesShareOneTextureThatGoesWithTheLastOfThem) {
    auto empty = Assets::Load<Sprite>("Sheet[Empty]");
    auto letter = Assets::Load<Sprite>("Sheet[L]");
    EXPECT_EQ(empty->texture, letter->texture);
    // 20 pixels are 10 units, and this part's own pivot puts the origin halfway up its right edge.
    EXPECT_EQ(empty->Bounds(), (Rect{{-10, -5}, {0, 5}}));
    EXPECT_EQ(Assets::Load<Sprite>("Sheet")->Bounds(), (Rect{{0, 0}, {20, 10}}));
    EXPECT_EQ(Assets::Find<Sprite>("Sheet[Other]"), nullptr);
    // The whole sheet above was a temporary, so these two are the last to hold the texture.
    empty = letter = nullptr;
    EXPECT_TRUE(Assets::Loaded<Texture>().empty());
}

TEST_F(SpriteTest, TheOutlineRunsCounterClockwiseRoundTheLargestShape) {
    // The letter's top edge, at row 2, is (20 - 2) / 2 = 9 units up; its foot begins at row 12, 4
    // units up.
    EXPECT_THAT(Assets::Load<Sprite>("Sheet[L]")->Outline(),
                ElementsAre(Vec2(1, 9), Vec2(1, 1), Vec2(9, 1), Vec2(9, 4), Vec2(4, 4), Vec2(4, 9)));
    EXPECT_TRUE(Assets::Load<Sprite>("Sheet[Empty]")->Outline().empty());
}

TEST_F(SpriteTest, TheWorldOutlineIsWhereTheSpriteIsDrawnAndEnclosesSomething) {
    auto& renderer = SceneObject::Create("L").Add<SpriteRenderer>();
    EXPECT_TRUE(renderer.WorldOutline().empty());
    renderer.sprite = Assets::Load<Sprite>("Sheet[L]");
    renderer.flipX = true;
    renderer.Transform().SetPosition(Vec2(1, 2));
    renderer.Transform().SetAngle(90);
    renderer.Transform().SetLocalScale(Vec2(0.5f, 0.5f));
    // The points keep the order of the sprite's own outline, so the single flip makes them run
    // clockwise here.
    const auto near = [](float x, float y) {
        return testing::AllOf(testing::Field(&Vec2::x, testing::FloatNear(x, 1e-5f)),
                              testing::Field(&Vec2::y, testing::FloatNear(y, 1e-5f)));
    };
    // (1, 9) flipped is (-1, 9), halved (-0.5, 4.5), turned (-4.5, -0.5), moved (-3.5, 1.5).
    EXPECT_THAT(renderer.WorldOutline(), ElementsAre(near(-3.5f, 1.5f), near(0.5f, 1.5f), near(0.5f, -2.5f),
                                                     near(-1, -2.5f), near(-1, 0), near(-3.5f, 0)));
    renderer.sprite = Assets::Load<Sprite>("Sheet[Speck]");
    EXPECT_TRUE(renderer.WorldOutline().empty()) << "a line of two points encloses nothing";
    renderer.sprite = Assets::Load<Sprite>("Sheet[Empty]");
    EXPECT_TRUE(renderer.WorldOutline().empty());
}

TEST_F(SpriteTest, BoundsFollowFlipAndTransform) {
    auto& renderer = SceneObject::Create("L").Add<SpriteRenderer>();
    renderer.sprite = Assets::Load<Sprite>("Sheet[L]");
    renderer.flipX = true;
    renderer.Transform().SetPosition(Vec2(1, 2));
    renderer.Transform().SetLocalScale(Vec2(2, -1));
    // Across, 0 to 10 flips to -10 to 0, doubles to -20 to 0 and moves to -19 to 1. Upwards, the
    // negative scale swaps the ends, yet the lower corner still comes first.
    EXPECT_EQ(renderer.WorldBounds(), (Rect{{-19, -8}, {1, 2}}));
}

TEST_F(SpriteTest, MalformedFilesAreNamed) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"sprites": {"L": {"rect": [30, 0, 20, 20]}}})", "a part of the picture's 40 x 20"},
        {R"({"pixelsPerUnit": 0})", "above 0"},
        {R"({"border": [30, 0, 30, 0]})", "does not fit"},
        {R"({"pivto": [0, 0]})", "pivto"}};
    // Each sidecar replaces the one before and must give exactly one problem, which names both the
    // file and the fault. The first part would reach column 30 + 20 = 50 of 40.
    for (const auto& [sidecar, problem] : cases) {
        content.Write("Sheet.sprite.json", sidecar);
        EXPECT_EQ(Assets::Find<Sprite>("Sheet[L]"), nullptr);
        EXPECT_THAT(log.TakeProblems(), ElementsAre(AllOf(HasSubstr("Sheet.sprite.json"), HasSubstr(problem))));
    }
    content.Write("Junk.png", "no picture");
    EXPECT_EQ(Assets::Find<Sprite>("Junk"), nullptr);
    EXPECT_EQ(log.Take("Junk.png"), 1);
}

} // namespace
} // namespace Engine
