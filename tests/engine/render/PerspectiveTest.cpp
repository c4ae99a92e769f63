#include "engine/render/Perspective.h"

#include "engine/render/Camera.h"
#include "engine/render/PerspectiveView.h"
#include "engine/render/Picture.h"
#include "engine/render/PrimitiveBatch.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

#include <functional>

namespace Engine {
namespace {

float DistanceFromRay(const Ray& ray, Vec3 point) {
    const Vec3 away = point - ray.origin;
    return glm::length(away - ray.direction * glm::dot(away, ray.direction));
}

TEST(Perspective, SeesAPointWhereItsRayLeadsBack) {
    const Perspective lens({0, 6, -8}, {0, 0, 0}, 60);
    for (const Vec3& point : {Vec3(0, 0, 0), Vec3(3, 0, 2), Vec3(-4, 1, -3), Vec3(2, -1, 20)}) {
        const auto seen = lens.See(point);
        ASSERT_TRUE(seen) << point.x;
        EXPECT_LT(DistanceFromRay(lens.RayThrough(seen->place), point), 1e-4f) << point.x;
        EXPECT_NEAR(seen->depth, lens.DepthOf(point), 1e-4f);
    }
    EXPECT_NEAR(glm::length(lens.See({0, 0, 0})->place), 0, 1e-5f);
    EXPECT_GT(lens.See({3, 0, 0})->place.x, 0) << "the eye's right is the picture's right";
    EXPECT_FALSE(lens.See({0, 7, -10})) << "behind the eye";
}

TEST(Perspective, ReachesTheTopOfThePictureAtHalfItsAngleAndShrinksWithDistance) {
    const Perspective lens({0, 0, 0}, {0, 0, 1}, 90);
    const auto top = lens.See({0, 10, 10});
    EXPECT_NEAR(top->place.y, 1, 1e-5f);
    EXPECT_NEAR(top->scale, 0.1f, 1e-6f);
    EXPECT_NEAR(lens.See({0, 0, 20})->scale, 0.05f, 1e-6f);

    const Perspective down({1, 10, 2}, {1, 0, 2}, 60); // Straight down: no up to take its right from.
    const auto below = down.See({3, 0, 2});
    ASSERT_TRUE(below);
    EXPECT_GT(below->place.x, 0);
    EXPECT_TRUE(std::isfinite(below->place.y));
}

TEST(Perspective, MeetsAPlaneOnlyAheadAndNotAlongIt) {
    const Vec3 up(0, 1, 0);
    const Ray downward{{0, 5, 0}, glm::normalize(Vec3(1, -1, 0))};
    EXPECT_NEAR(glm::distance(*MeetPlane(downward, Vec3(0), up), Vec3(5, 0, 0)), 0, 1e-4f);
    EXPECT_FALSE(MeetPlane({{0, 5, 0}, {0, 1, 0}}, Vec3(0), up)) << "behind";
    EXPECT_FALSE(MeetPlane({{0, 5, 0}, {1, 0, 0}}, Vec3(0), up)) << "along";
}

// Draws what a test puts into its batch, through the view beside it.
class Shapes : public Renderer {
public:
    void Paint(Painter& painter) override {
        batch.Begin(*Object().Get<PerspectiveView>(), painter.PixelsPerUnit());
        fill(batch);
        batch.Paint(painter);
    }

    std::function<void(PrimitiveBatch&)> fill = [](PrimitiveBatch&) {};
    PrimitiveBatch batch;
};

// A camera at the origin, 18 pixels to a unit, over a view whose eye looks along +z from 10 units away with a right
// angle, so that at depth 10 a unit of the space is half a unit of the world.
class PerspectiveViewTest : public Testing::EngineTest {
protected:
    PerspectiveViewTest() {
        window.Resize({320, 180});
        camera = SceneObject::Create("Camera").Add<Camera>();
        view = SceneObject::Create("View").Add<PerspectiveView>();
        view->eye = {0, 0, -10};
        view->lookAt = {0, 0, 0};
        view->fieldOfView = 90;
        view->pictureHeight = 10;
        shapes = view->Object().Add<Shapes>();
    }

    /// The colour drawn at a point of the world.
    Color At(Vec2 world) {
        const Bitmap picture = Picture::Take();
        const Vec2 share = camera->WorldToScreen(world) / Vec2(1920, 1080);
        const Pixel pixel = picture.At(static_cast<int>(share.x * 320), static_cast<int>((1 - share.y) * 180));
        return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f};
    }

    Ref<Camera> camera;
    Ref<PerspectiveView> view;
    Ref<Shapes> shapes;
};

TEST_F(PerspectiveViewTest, TurnsThePointerIntoThePointOfTheLevelUnderIt) {
    view->eye = {0, 8, -6};
    for (const Vec3& point : {Vec3(0, 0, 0), Vec3(3, 0, 2), Vec3(-2, 0, -1)}) {
        const Vec2 screen = camera->WorldToScreen(*view->WorldOf(point));
        EXPECT_NEAR(glm::distance(*view->PointOnLevel(screen, 0), point), 0, 1e-3f) << point.x;
    }

    // Through the camera that shows it, wherever that looks; the eye and its aim move with the view.
    const Ref<Camera> aside = SceneObject::Create("Aside").Add<Camera>();
    aside->role = CameraRole::Base;
    aside->Transform().SetPosition(Vec2(120, 0));
    view->Transform().SetPosition(Vec2(120, 0));
    view->camera = aside;
    EXPECT_NEAR(glm::distance(*view->PointOnLevel({960, 540}, 0), Vec3(120, 0, 0)), 0, 1e-3f);
    aside->SetEnabled(false);
    EXPECT_FALSE(view->PointOnLevel({960, 540}, 0)) << "no camera shows it";
}

TEST_F(PerspectiveViewTest, TurnsThePointerIntoThePointOfAWavySurfaceUnderItNotOfTheLevelBeneath) {
    view->eye = {0, 8, -6};
    const auto wave = [](float x, float z) { return 1 + 0.8f * std::sin(x) * std::cos(z * 0.7f); };
    for (Vec3 point : {Vec3(0, 0, 0), Vec3(3, 0, 2), Vec3(-2, 0, -1), Vec3(4, 0, 5)}) {
        point.y = wave(point.x, point.z);
        const Vec2 screen = camera->WorldToScreen(*view->WorldOf(point));
        EXPECT_NEAR(glm::distance(*view->PointOnSurface(screen, 0, 2, wave), point), 0, 1e-3f) << point.x;
        EXPECT_GT(glm::distance(*view->PointOnLevel(screen, 0), point), 0.5f) << point.x;
    }
    // A surface outside the band given is met at the band's edge.
    EXPECT_NEAR(view->PointOnSurface({960, 540}, 0, 2, [](float, float) { return 5.0f; })->y, 2, 1e-4f);
    EXPECT_NEAR(view->PointOnSurface({960, 540}, 0, 2, [](float, float) { return -5.0f; })->y, 0, 1e-4f);
}

TEST_F(PerspectiveViewTest, PaintsFarShapesFirstWhateverTheOrderTheyCameIn) {
    shapes->fill = [](PrimitiveBatch& batch) {
        batch.Sphere({0, 0, -5}, 1, {1, 0, 0, 1});  // A world unit across, up close.
        batch.Sphere({0, 0, 10}, 8, {0, 0, 1, 1});  // Two world units, behind it.
        batch.Sphere({0, 0, -20}, 8, {0, 1, 0, 1}); // Behind the eye.
        batch.Sphere({4, 0, 0}, 1, {0, 1, 0, 0});   // Clear.
    };
    RunFrames();
    EXPECT_EQ(At({0, 0}), Color(1, 0, 0));
    EXPECT_EQ(At({1.4f, 0}), Color(0, 0, 1));
    EXPECT_EQ(At({2.5f, 0}), Color::Black());
    EXPECT_EQ(shapes->batch.ShapeCount(), 2U);
}

// Seen from 45 degrees above the level, a disc that lies on it is about 0.7 as tall as it is wide.
TEST_F(PerspectiveViewTest, ADiscNarrowsAslantAndIsRoundFacingTheEye) {
    view->eye = Vec3(0, 1, -1) * 7.071f;
    Vec3 facing{0, 0, 1};
    shapes->fill = [&](PrimitiveBatch& batch) { batch.Disc({0, 0, 0}, facing, 2, {0, 1, 1, 1}); };
    RunFrames();
    EXPECT_EQ(At({0.6f, 0}), Color(0, 1, 1));
    EXPECT_EQ(At({0, 0.5f}), Color(0, 1, 1));
    EXPECT_EQ(At({0, 1}), Color::Black()) << "the near half is the larger";
    EXPECT_EQ(At({0, -0.9f}), Color::Black());

    facing = view->eye;
    RunFrames();
    EXPECT_EQ(At({0, 0.6f}), Color(0, 1, 1));
    EXPECT_EQ(At({0, -0.6f}), Color(0, 1, 1));
}

TEST_F(PerspectiveViewTest, KeepsThinLinesAPixelWideButFainter) {
    shapes->fill = [](PrimitiveBatch& batch) {
        batch.Line({-6, 2, 0}, {6, 2, 0}, 0.8f, {0, 1, 0, 1});    // Seven pixels wide.
        batch.Line({-6, -2, 0}, {6, -2, 0}, 0.01f, {0, 1, 0, 1}); // A tenth of a pixel.
    };
    RunFrames();
    EXPECT_EQ(At({0, 1}), Color(0, 1, 0));
    EXPECT_EQ(At({0, 1.4f}), Color::Black());
    const float faint = At({0, -1}).g;
    EXPECT_GT(faint, 0.02f);
    EXPECT_LT(faint, 0.3f);
}

TEST_F(PerspectiveViewTest, FillsOnlyTheFacesThatFaceTheEye) {
    shapes->fill = [](PrimitiveBatch& batch) {
        batch.Cube({0, 0, 0}, glm::quat(1, 0, 0, 0), 4, {1, 1, 1, 0.5f}); // Face on: one face, at half strength.
        batch.Triangle({4, -2, 0}, {8, -2, 0}, {4, 2, 0}, {1, 0, 0, 1});
        batch.Cone({-6, -2, 0}, {0, 1, 0}, 1, 4, {0, 1, 0, 1});
    };
    RunFrames();
    EXPECT_NEAR(At({0, 0}).r, 0.5f, 0.02f);
    EXPECT_EQ(At({2.5f, -0.5f}), Color(1, 0, 0));
    EXPECT_EQ(At({3.5f, 0.5f}), Color::Black()) << "beyond the slanted edge";
    EXPECT_EQ(At({-3, 0}), Color(0, 1, 0));
    EXPECT_EQ(At({-3, 1.5f}), Color::Black()) << "above the cone's point";
}

} // namespace
} // namespace Engine
