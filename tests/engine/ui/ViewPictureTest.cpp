#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Volume.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShownView.h"
#include "support/CanvasTest.h"
#include "support/Pictures.h"

namespace Engine {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

// A view camera at x = 80 films a red square on a blue ground into a target that a quarter-screen image shows. The
// volume "Swap" turns red to blue and back, and belongs to the view camera.
class ViewPictureTest : public Testing::CanvasTest {
protected:
    ViewPictureTest() {
        window.Resize({480, 270});
        Bitmap bitmap{10, 10, {}};
        bitmap.pixels.assign(100, ToPixel(kRed));
        bitmap.WritePng(content.Path() / "Red.png");
        content.Write("Red.sprite.json", R"({"pixelsPerUnit": 10})");
        content.Write("Swap.glsl", "uniform float weight; vec4 Shade() { return texture(picture, uv).bgra; }");
        content.Write("Swap.profile.json", R"({"effects": [{"name": "Swap", "shader": "Swap"}]})");
    }

    void LoadView(std::string_view volumes) {
        Load(R"({"name": "View", "components": {"UiRect": {"anchors": [0, 0, 0.5, 0.5]}, "Image": {"renderTarget": "."},
                 "RenderTarget": {"size": [960, 540]}}})",
             fmt::format(R"({{"name": "Square", "position": [80, 0],
                             "components": {{"SpriteRenderer": {{"sprite": "Red", "viewGroup": 1}}}}}},
                           {{"name": "Swap", "components": {{"Volume": {{"profile": "Swap"}}}}}},
                           {{"name": "Film", "position": [80, 0], "components": {{"Camera": {{"role": "Base",
                             "viewGroup": 1, "orthographicSize": 1, "background": "#0000ff",
                             "renderTarget": "/Canvas/View", "volumes": [{}]}}}}}})",
                         volumes));
    }
};

// In the view's lower left quarter of the screen: the square in the middle third of its height, 1 unit of 2 high.
bool OnSquare(Vec2 point) {
    return point.y > 135 && point.y < 405 && std::abs(point.x - 480) < 135;
}

TEST_F(ViewPictureTest, AnImageShowsWhatItsCameraDrawsAtTheSizeItIsShownAndOnlyWhileLive) {
    LoadView(R"("/Swap")");
    Get<Camera>("Camera").background = kRed;
    Camera& film = Get<Camera>("Film");
    EXPECT_EQ(film.DrawnTexture()->Width(), 240);
    EXPECT_FLOAT_EQ(film.Aspect(), 16.0f / 9);
    const auto view = [](Color square, Color ground) {
        return [=](Vec2 p) {
            if (p.x > 960 || p.y > 540)
                return kRed;
            return OnSquare(p) ? square : ground;
        };
    };
    // The volume is the film's alone: the main camera's red stays red.
    EXPECT_TRUE(Testing::PictureMatches(view(kBlue, kRed), {.level = 8, .strays = 0.01f}));

    window.Resize({960, 540});
    RunFrames();
    EXPECT_EQ(film.DrawnTexture()->Width(), 480);

    Object("View").SetActive(false);
    EXPECT_FALSE(film.IsDrawing());
    EXPECT_TRUE(Testing::PictureMatches([](Vec2) { return kRed; }));
}

// What is placed beside a view, such as a bubble kept clear of a part of it, must find the part where the image shows
// it, not where the main camera would have drawn it.
TEST_F(ViewPictureTest, AWorldDrawnIntoAPictureIsFoundOnTheScreenWhereItsImageShowsIt) {
    LoadView("");
    const auto at = [](int group, Vec2 world) { return ShownView::Of(group).value().ToScreen(world); };
    const auto near = [](Vec2 found, Vec2 expected) { return glm::distance(found, expected) < 0.01f; };
    EXPECT_PRED2(near, at(1, {80, 0}), Vec2(480, 270)) << "the view's middle, in the middle of its image";
    EXPECT_PRED2(near, at(1, {80.5f, 0.5f}), Vec2(480 + 135, 405)) << "the square's corner, as the picture shows it";

    Get<UiRect>("View").anchors = {{0.5f, 0.5f}, {1, 1}};
    Get<UiRect>("View").MarkLayoutDirty();
    RunFrames();
    EXPECT_PRED2(near, at(1, {80, 0}), Vec2(1440, 810)) << "the image moved to the upper right quarter";

    EXPECT_PRED2(near, at(0, {1, 2}), Get<Camera>("Camera").WorldToScreen({1, 2})) << "the main camera's world";
    EXPECT_FALSE(ShownView::Of(5)) << "a group that no camera draws";
    Object("View").SetActive(false);
    EXPECT_FALSE(ShownView::Of(1)) << "a view whose image is hidden";
}

// A hidden view would otherwise keep a picture of the whole screen, which nothing draws into or shows.
TEST_F(ViewPictureTest, AHiddenViewLetsItsPictureGoAndDrawsAFreshOneWhenItShowsAgain) {
    LoadView(R"("/Swap")");
    Get<Camera>("Camera").background = kRed;
    const auto shown = [](Vec2 p) { return p.x <= 960 && p.y <= 540 && OnSquare(p) ? kBlue : kRed; };
    ASSERT_TRUE(Testing::PictureMatches(shown, {.level = 8, .strays = 0.01f}));
    const std::weak_ptr<Texture> picture = Get<RenderTarget>("View").Picture();

    Object("View").SetActive(false);
    RunFrames();
    EXPECT_TRUE(Testing::PictureMatches([](Vec2) { return kRed; }));
    EXPECT_TRUE(picture.expired());

    Object("View").SetActive(true);
    RunFrames();
    EXPECT_TRUE(Testing::PictureMatches(shown, {.level = 8, .strays = 0.01f}));
}

TEST_F(ViewPictureTest, AVolumeThatNoCameraListsRunsOnEveryCameraThatListsNone) {
    LoadView("");
    Get<Camera>("Camera").background = kRed;
    EXPECT_TRUE(Testing::PictureMatches(
        [](Vec2 p) {
            if (p.x > 960 || p.y > 540)
                return kBlue;
            return OnSquare(p) ? kBlue : kRed;
        },
        {.level = 8, .strays = 0.01f}));
}

// Paints nothing, and counts how often it is asked to.
class CountedRenderer : public Renderer {
public:
    void Paint(Painter& /*painter*/) override { ++paints; }
    int paints = 0;
};

// The view over the whole screen, opaque: the main camera's picture would be painted over, so it is not drawn. A view
// that lets anything of it show leaves it drawn.
TEST_F(ViewPictureTest, ACameraUnderAPictureThatHidesTheWholeScreenIsNotDrawn) {
    content.Write("Cover.material.json", R"({"blend": "Opaque"})");
    content.Write("SeeThrough.material.json", R"({"blend": "Alpha"})");
    struct Case {
        std::string_view material;
        float right;
        float alpha;
        bool isHidden;
    };
    for (const auto& [material, right, alpha, isHidden] :
         {Case{"Cover", 1, 1, true}, Case{"SeeThrough", 1, 1, false}, Case{"Cover", 0.99f, 1, false},
          Case{"Cover", 1, 0, false}}) {
        SCOPED_TRACE(fmt::format("{} to {} at alpha {}", material, right, alpha));
        Load(fmt::format(R"({{"name": "View", "components": {{"UiRect": {{"anchors": [0, 0, {}, 1]}},
                                 "Image": {{"renderTarget": ".", "material": "{}", "color": [1, 1, 1, {}]}},
                                 "RenderTarget": {{"size": [1920, 1080]}}}}}})",
                         right, material, alpha),
             R"({"name": "Square", "position": [80, 0],
                 "components": {"SpriteRenderer": {"sprite": "Red", "viewGroup": 1}}},
                {"name": "Film", "position": [80, 0], "components": {"Camera": {"role": "Base", "viewGroup": 1,
                 "orthographicSize": 1, "background": "#0000ff", "renderTarget": "/Canvas/View"}}})");
        auto& underView = Object("Camera").Add<CountedRenderer>();
        auto& inView = Object("Square").Add<CountedRenderer>();
        inView.viewGroup = 1;
        RunFrames();
        Picture::Take();
        Picture::Take();
        EXPECT_EQ(underView.paints == 0, isHidden);
        EXPECT_EQ(inView.paints, 2);
        if (isHidden) // Only the view shows: the square on its blue ground.
            EXPECT_TRUE(Testing::PictureMatches(
                [](Vec2 p) { return p.y > 270 && p.y < 810 && std::abs(p.x - 960) < 270 ? kRed : kBlue; },
                {.level = 8, .strays = 0.01f}));
    }
}

TEST_F(ViewPictureTest, AnImageTakesAMaterialOfItsOwn) {
    Load(R"({"name": "One", "components": {"Image": {}}}, {"name": "Two", "components": {"Image": {}}})");
    const auto shared = std::make_shared<Material>();
    Get<Image>("One").material = shared;
    Get<Image>("Two").material = shared;
    Get<Image>("One").OwnMaterial()->SetFloat("_Fade", 1);
    Get<Image>("One").OwnMaterial()->SetFloat("_Glow", 1);
    EXPECT_EQ(Get<Image>("One").material->GetFloat("_Fade"), 1);
    EXPECT_EQ(Get<Image>("One").material->GetFloat("_Glow"), 1);
    EXPECT_EQ(shared->GetFloat("_Fade"), 0);
    EXPECT_EQ(Get<Image>("Two").material, shared);
}

} // namespace
} // namespace Engine
