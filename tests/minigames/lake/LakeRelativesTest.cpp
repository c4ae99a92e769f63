// The maze, the plain lake, the wave grid and the building blocks, which no scene of the game holds.
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "minigames/lake/EmoMazeDrawer.h"
#include "minigames/lake/LakeLook.h"
#include "minigames/lake/LakeVisualizer.h"
#include "minigames/lake/LakeWaveGrid.h"
#include "minigames/lake/blocks/GridGenerator.h"
#include "minigames/lake/blocks/RippleManager.h"
#include "minigames/lake/blocks/TargetPointManager.h"
#include "minigames/lake/blocks/WaveGenerator.h"
#include "support/EngineTest.h"

namespace Orvane {
namespace {

using Engine::Key;

// Every test gets a fresh Camera and PerspectiveView, made before its body runs. OnScreen turns a
// point of the level into a place to click, and GreenAt reads back what was drawn, so both must go
// through this same pair.
class LakeRelativesTest : public Testing::EngineTest {
protected:
    LakeRelativesTest() {
        camera = SceneObject::Create("Camera").Add<Engine::Camera>();
        view = SceneObject::Create("View").Add<Engine::PerspectiveView>();
    }

    // The level is flat in x and z, so the second coordinate of `level` becomes z and `height`
    // fills y. The mapped point is used unchecked, so it must be one that the view can place in
    // the world.
    Vec2 OnScreen(Vec2 level, float height = 0) const {
        return camera->WorldToScreen(*view->WorldOf({level.x, height, level.y}));
    }

    /// How green the picture is where a point of the view's space shows.
    float GreenAt(Vec3 point) const {
        // Dividing by 1920 x 1080 gives a share of the screen that holds for a picture of another
        // size. Screen y runs upwards and the picture's rows downwards, hence 1 - y: a share of
        // 0.75 in a picture 1080 high reads row 270. The point must lie inside the view, or the
        // pixel index falls outside the picture.
        const Engine::Bitmap picture = Engine::Picture::Take();
        const Vec2 share = camera->WorldToScreen(*view->WorldOf(point)) / Vec2(1920, 1080);
        return static_cast<float>(picture
                                      .At(static_cast<int>(share.x * static_cast<float>(picture.width)),
                                          static_cast<int>((1 - share.y) * static_cast<float>(picture.height)))
                                      .g) /
               255;
    }

    Ref<Engine::Camera> camera;
    Ref<Engine::PerspectiveView> view;
};

TEST_F(LakeRelativesTest, TheMazeStepsOnceACooldownAndRipplesWhereItIsRefused) {
    EmoMazeDrawer& maze = SceneObject::Create("Maze").Add<EmoMazeDrawer>();
    RunFrames();
    Press(Key::Left);
    // This press takes the step that lands on column 0. Further steps to the left leave the field,
    // so the held key has only refusals to give once the cooldown has passed.
    RunFrames();
    EXPECT_EQ(maze.playerPos, glm::ivec2(0, 1));
    RunSeconds(0.15);
    EXPECT_TRUE(maze.Ripples().empty()) << "within the cooldown";
    RunSeconds(0.1);
    ASSERT_FALSE(maze.Ripples().empty()) << "off the field";
    // -10.69 and -9.31 lie 0.69 to either side of -10, which fits the refused cell (-1, 1) rather
    // than the player's own (0, 1).
    EXPECT_NEAR(maze.Ripples().back().position.x, -10.69f, 0.01f);
    EXPECT_NEAR(maze.Ripples().back().position.y, -9.31f, 0.01f);
    const std::size_t before = maze.Ripples().size();
    RunFrames(3);
    // A refused step starts no new cooldown, so three frames give three ripples.
    EXPECT_EQ(maze.Ripples().size(), before + 3) << "one a frame while the key is held";
    Release(Key::Left);
    EXPECT_EQ(maze.playerPos, glm::ivec2(0, 1));

    // The wait lets any cooldown run out, so that the next step depends on the keys alone.
    RunSeconds(1);
    Press(Key::W);
    Press(Key::D);
    RunFrames();
    EXPECT_EQ(maze.playerPos, glm::ivec2(1, 1)) << "right wins over up";
}

TEST_F(LakeRelativesTest, AMazeObstacleBlocksItsCellAndItsFourNeighbours) {
    EmoMazeDrawer& maze = SceneObject::Create("Maze").Add<EmoMazeDrawer>();
    maze.obstacles = {{3, 3}};
    for (const glm::ivec2& cell :
         {glm::ivec2(3, 3), glm::ivec2(2, 3), glm::ivec2(4, 3), glm::ivec2(3, 2), glm::ivec2(3, 4)})
        EXPECT_TRUE(maze.IsBlocked(cell) && maze.IsNearObstacle(cell)) << cell.x << ", " << cell.y;
    // (2, 2) touches the obstacle only by a corner: it is two steps away along rows and columns,
    // and one is the limit.
    EXPECT_FALSE(maze.IsBlocked({2, 2}));

    // Drawn, those five cells stand raised above the wave, and their neighbours do not.
    maze.view = view;
    RunFrames();
    // The picture itself is not wanted. It is taken for the drawing, after which `Points` holds
    // the cells that `raise` reads.
    std::ignore = Engine::Picture::Take();
    // Cells are stored row by row, so (2, 3) is at 2 + 3 * pointCount. Taking away the wave's
    // height at the same spot and time leaves only the obstacle's share; running frames between
    // the drawing and this reading would mix in the wave's movement.
    const auto raise = [&](glm::ivec2 cell) {
        const Vec3 point = maze.Points()[static_cast<std::size_t>(cell.x + cell.y * maze.pointCount)];
        return point.y - maze.GetHeight(point.x, point.z, LakeLook::Now());
    };
    EXPECT_NEAR(raise({2, 3}), 1.5f, 1e-4f);
    EXPECT_NEAR(raise({2, 2}), 0, 1e-4f);

    // A refused step swells in place for a quarter of a second, then runs out as a ring.
    maze.AddRipple(0, 0);
    // Ages are counted from the ripple's own start, so the effect can be asked for at any moment
    // without running the clock.
    const float start = maze.Ripples().front().startTime;
    const auto lift = [&](float x, float age) { return maze.GetRippleEffect(x, 0, start + age).heightOffset; };
    EXPECT_LT(lift(0, 0.1f), lift(0, 0.2f));
    // At 0.55 s, 0.25 s have gone into swelling and 0.3 s into spreading, which puts the crest at
    // 0.3 * 6 = 1.8 while the centre has already sunk.
    EXPECT_GT(lift(1.8f, 0.55f), lift(0, 0.55f)) << "0.3 s of spreading at 6 units a second";
}

TEST_F(LakeRelativesTest, ThePlainLakeChangesItsPointsOnlyForARippleNearItsSpot) {
    LakeVisualizer& lake = SceneObject::Create("Lake").Add<LakeVisualizer>();
    lake.view = view;
    SceneObject& cover = SceneObject::Create("Cover");
    cover.SetParent(&lake.Object());
    cover.Add<Engine::UiRect>();
    cover.Add<Engine::Canvas>();
    // The cover is a child of the lake and takes the pointer, which is how a click reaches the
    // lake at all.
    cover.Add<Engine::Image>().pointerTarget = true;
    RunFrames();
    lake.waveSpeed = 0; // A still surface, so that the point under the pointer stays put through the press.
    // The surface is not at height 0 here, so the click aims at its noise height; aimed at 0, the
    // pointer would meet the surface somewhere else. With the speed at 0 the time passed makes no
    // difference.
    Click(OnScreen({0, 0}, lake.GetNoiseHeight(0, 0, 0)));
    ASSERT_EQ(lake.Ripples().size(), 1U);
    EXPECT_NEAR(glm::length(lake.Ripples().front().position), 0, 0.1f) << "on the surface under the pointer";
    cover.SetActive(false); // Only a press on the lake's own cover rings it.
    Click(OnScreen({0, 0}, lake.GetNoiseHeight(0, 0, 0)));
    EXPECT_EQ(lake.Ripples().size(), 1U);
    cover.SetActive(true);
    const float start = lake.Ripples().front().startTime;
    using Shape = LakeVisualizer::Shape;
    // Each pair is an age in seconds and the shape expected then, at the very spot of the ripple.
    // Torus comes both early and late, so the order matters as well as the set of shapes.
    const std::vector<std::pair<float, Shape>> cases{{0.03f, Shape::Sphere},   {0.1f, Shape::Torus},
                                                     {0.25f, Shape::Cube},     {0.4f, Shape::Cone},
                                                     {0.75f, Shape::Triangle}, {1.45f, Shape::Torus}};
    for (const auto& [age, shape] : cases)
        EXPECT_EQ(LakeVisualizer::ShapeOf(lake.ShapeValue(start + age)), shape) << age;

    // Two seconds outlast the first ripple, so `front` below is the one from the second click.
    RunSeconds(2);
    Click(OnScreen({6, 0}));
    // At 0.75 s the table above gives Triangle, so the 0 here comes from the distance of about 6
    // and not from the age.
    EXPECT_FLOAT_EQ(lake.ShapeValue(lake.Ripples().front().startTime + 0.75f), 0) << "farther than 4 from the spot";
}

TEST(LakeRelatives, ARingPeaksWhereItHasSpreadToAndFadesOverItsLife) {
    const SmallLakeSettings settings; // strength 2, 1.5 s, 6 units a second, sharpness 2
    struct Case {
        float distance, age, lift;
    };
    // The ring is at age * 6: at 0.75 s it stands at 4.5, with the full strength of 2 halfway
    // through its life. One unit off the crest leaves 2 * exp(-2 * 1 * 1). The rows at 0 s and 1.5
    // s sit right on the crest, at 0 and 9, so their 0 comes from the fading alone; the last is
    // past its life.
    for (const auto& [distance, age, lift] : std::vector<Case>{{4.5f, 0.75f, 2},
                                                               {5.5f, 0.75f, 2 * std::exp(-2.0f)},
                                                               {0, 0.75f, 2 * std::exp(-2 * 4.5f * 4.5f)},
                                                               {0, 0, 0},
                                                               {9, 1.5f, 0},
                                                               {12, 2, 0}})
        EXPECT_NEAR(settings.RingLift(distance, age), lift, 1e-5f) << distance << " at " << age;
}

TEST(LakeRelatives, NeighboursAreJoinedAlongRowsAndColumnsButNotAcrossTheEdge) {
    std::vector<Vec3> points;
    // Each point carries its own index in x, so the callback can tell which two points it was
    // given.
    for (int index = 0; index < 9; ++index)
        points.emplace_back(static_cast<float>(index), 0, 0);
    std::vector<std::pair<int, int>> joined;
    LakeLook::JoinNeighbours(
        points, 3, [&](Vec3 a, Vec3 b) { joined.emplace_back(static_cast<int>(a.x), static_cast<int>(b.x)); });
    // A side of 3 gives 3 rows of 2 joins and as many down the columns, 12 in all. Point 2 goes to
    // 5 but not to 3, which begins the next row. ElementsAre also fixes the order: right first,
    // then the next row.
    EXPECT_THAT(joined, testing::ElementsAre(std::pair(0, 1), std::pair(0, 3), std::pair(1, 2), std::pair(1, 4),
                                             std::pair(2, 5), std::pair(3, 4), std::pair(3, 6), std::pair(4, 5),
                                             std::pair(4, 7), std::pair(5, 8), std::pair(6, 7), std::pair(7, 8)));
}

TEST_F(LakeRelativesTest, SizesStopAtZeroAndAGridOfOnePointIsRefused) {
    EXPECT_FLOAT_EQ(LakeLook::PointTint(10, 1.5f).size, 0);
    EXPECT_FLOAT_EQ(LakeLook::LineTint(10, 1.5f).size, 0);
    EXPECT_FLOAT_EQ(LakeLook::PointTint(0, 1.5f).size, 0.75f);
    // A wave of height 0 leaves no range to scale 5 by, so the colour must be a fixed one.
    EXPECT_EQ(LakeLook::PointTint(5, 0).color, (Color{0.5f, 1, 1, 1})) << "a flat wave is all trough";

    SceneObject::Create("Lone").Add<LakeVisualizer>().pointCount = 1;
    RunFrames();
    EXPECT_TRUE(log.Take("at least two points to a side, not 1"));
    // The spacing is the size over the gaps, 2 / (3 - 1) = 1 for three points to a side; a single
    // point has no gap to divide by.
    EXPECT_TRUE(LakeBlocks::GridGenerator(2, 1, 0.1f, 0.03f, 1).GenerateGridPoints().empty());
    EXPECT_TRUE(log.Take("A grid of one point"));
    EXPECT_TRUE(LakeBlocks::GridGenerator(2, 0, 0.1f, 0.03f, 1).GenerateGridPoints().empty());
}

TEST_F(LakeRelativesTest, TheWaveGridStandsUprightAndWavesUpAndDown) {
    const LakeWaveGrid& grid = SceneObject::Create("Grid").Add<LakeWaveGrid>();
    const Vec3 middle = grid.DotAt(16, 16, 0);
    EXPECT_FLOAT_EQ(middle.x, 0);
    EXPECT_NEAR(middle.y, 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(middle.z, 0);
    // Column 0 is 16 columns from the middle, so the dots stand 3.2 / 16 = 0.2 apart.
    EXPECT_FLOAT_EQ(grid.DotAt(0, 0, 0).x, -3.2f);
    EXPECT_FLOAT_EQ(grid.DotAt(3, 5, 1.3f).x, grid.DotAt(3, 5, 0).x) << "only up and down";
}

TEST_F(LakeRelativesTest, TheBuildingBlocksLayOutRippleAndWave) {
    const auto points = LakeBlocks::GridGenerator(2, 3, 0.1f, 0.03f, 1).GenerateGridPoints();
    // x runs fastest, so the nine points come row by row from the corner at -1, -1.
    const std::vector<Vec3> wanted{{-1, 0, -1}, {0, 0, -1}, {1, 0, -1}, {-1, 0, 0}, {0, 0, 0},
                                   {1, 0, 0},   {-1, 0, 1}, {0, 0, 1},  {1, 0, 1}};
    EXPECT_EQ(points, wanted);

    RunFrames();
    LakeBlocks::RippleManager ripples(3, 2, 6, 1, 4);
    ripples.AddRipple({0, 0, 0});
    const float start = ripples.ripples.front().startTime;
    EXPECT_FLOAT_EQ(ripples.GetRippleEffect({0, 0, 0}, start).height, 3);
    // Half of the 2 s life is over, which leaves half of the 3.
    EXPECT_FLOAT_EQ(ripples.GetRippleEffect({0, 0, 0}, start + 1).brightness, 1.5f);
    // At 6 units a second the ring needs 0.333 s to cover 2: after 0.3 s it is at 1.8, after 0.34
    // s at 2.04.
    EXPECT_FLOAT_EQ(ripples.GetRippleEffect({2, 0, 0}, start + 0.3f).height, 0) << "not reached yet";
    EXPECT_GT(ripples.GetRippleEffect({2, 0, 0}, start + 0.34f).height, 0);
    // 2.1 s is just past the 2 s life, and the list is emptied by the cleanup rather than by the
    // time itself.
    RunSeconds(2.1);
    ripples.CleanupRipples();
    EXPECT_TRUE(ripples.ripples.empty());

    // 0.5 is the middle of the noise, which must give height 0 so that the wave goes both above
    // and below the level.
    EXPECT_FLOAT_EQ(LakeBlocks::WaveGenerator(0.3f, 1.5f, 1).GetHeight(0, 0, 0), 0) << "noise of 0.5";

    LakeBlocks::TargetPointManager targets(0.5f, 1.05f, 0.5f, {1, 0, 0, 1}, {1, 1, 1, 1}, 30, 2, 0.2f);
    targets.AddTargetPoint({1, 0, 2}, LakeBlocks::TargetType::Torus);
    // Types are kept in a list beside the points, so adding and clearing must change both or the
    // two fall out of step.
    EXPECT_EQ(targets.targetTypes, std::vector{LakeBlocks::TargetType::Torus});
    targets.ClearTargetPoints();
    EXPECT_TRUE(targets.targetPoints.empty() && targets.targetTypes.empty());
}

// Draws edge lines of a grid whose edge lines stand 2 aside, through the view beside it.
class EdgeLines : public Engine::Renderer {
public:
    // The view is looked up on this same object, so the component has to be added to one that has
    // a PerspectiveView. Lines are gathered between Begin and Paint, and reach the painter only
    // with the last call.
    void Paint(Engine::Painter& painter) override {
        batch.Begin(*Object().Get<Engine::PerspectiveView>(), painter.PixelsPerUnit());
        const LakeBlocks::GridGenerator grid(20, 30, 0.15f, 0.03f, 2);
        for (const auto& [start, end] : lines)
            grid.DrawEdgeLine(batch, start, end, 0.5f, {0, 1, 0, 1});
        batch.Paint(painter);
    }

    std::vector<std::pair<Vec3, Vec3>> lines;
    Engine::PrimitiveBatch batch;
};

TEST_F(LakeRelativesTest, AnEdgeLineMovesSidewaysInTheLevelUnlessItStandsUpright) {
    EdgeLines& edges = view->Object().Add<EdgeLines>();
    // The first line runs along the level; the second goes straight up, so its x and z do not
    // change and give no direction to step aside from.
    edges.lines = {{{-3, 0, 0}, {3, 0, 0}}, {{5, 0, 0}, {5, 2, 0}}};
    RunFrames();
    EXPECT_GT(GreenAt({0, 0, 2}), 0.5f) << "a line along +x moves towards +z";
    // Dark at z = 0 shows that the line has moved rather than been doubled, and dark at -2 that it
    // went to one side only.
    EXPECT_LT(GreenAt({0, 0, 0}), 0.1f);
    EXPECT_LT(GreenAt({0, 0, -2}), 0.1f);
    EXPECT_GT(GreenAt({5, 1, 0}), 0.5f) << "an upright line has no side";
}

} // namespace
} // namespace Orvane
