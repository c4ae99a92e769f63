/*
 * Draws small worlds and compares each finished picture with a function that gives the colour
 * expected at a point. A test writes its pictures, shaders, materials and profiles into the
 * content folder, loads a scene that names them, and then changes objects through the scene or the
 * camera. PictureMatches asks for colours by screen point, on a screen of 1920 by 1080 points
 * whatever the window's size, and WorldMatches turns those points into world positions through the
 * fixture's camera. Assets have to be written before the scene that uses them is loaded.
 */
#include "engine/render/Picture.h"

#include "engine/assets/Assets.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Volume.h"
#include "engine/scene/Scenes.h"
#include "platform/Files.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace Engine {
namespace {

using Testing::PictureMatches;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Color kGrey{0.4f, 0.4f, 0.4f};

// The edges come in the order left, bottom, right, top, with y upwards: a sprite 2 units square at
// (4, 1) is 3, 0, 5, 2.
bool In(Vec2 point, float left, float bottom, float right, float top) {
    return Rect{{left, bottom}, {right, top}}.Contains(point);
}

// A grey world of 20 pixels to a unit. "White" is 2 units square. So is "Flag": red, with a green top left quarter.
class Drawing : public Testing::EngineTest {
protected:
    Drawing() {
        // The scenes name their components as text, so the types have to be known before the first
        // Load.
        RegisterRenderTypes();
        // At 20 pixels to a unit the view is 17.8 units wide and 10 high, so x runs from -8.9 to
        // 8.9 and y from -5 to 5. An unscaled sprite's pixels then match the window's one to one.
        window.Resize({356, 200});
        WritePicture("White", [](int, int) { return Color::White(); });
        WritePicture("Flag", [](int x, int y) { return x < 20 && y < 20 ? kGreen : kRed; });
        camera = SceneObject::Create("Camera").Add<Camera>();
        camera->background = kGrey;
    }

    // The pixels are stored row by row from the top left, so colorAt gets a y that counts
    // downwards, unlike the world's.
    void WritePicture(const std::string& name, const std::function<Color(int, int)>& colorAt) {
        Bitmap bitmap{40, 40, {}};
        for (int index = 0; index < 40 * 40; ++index)
            bitmap.pixels.push_back(ToPixel(colorAt(index % 40, index / 40)));
        bitmap.WritePng(content.Path() / (name + ".png"));
        // The left and top borders are 20 pixels, just the size of the green quarter in "Flag", so
        // slicing keeps that quarter 1 unit square. The right and bottom ones are 10, which leaves
        // 10 pixels each way to stretch.
        content.Write(name + ".sprite.json", R"({"pixelsPerUnit": 20, "border": [20, 10, 10, 20]})");
    }

    void Load(std::string_view objects) {
        // Doubled braces stand for single ones in the format string. The scene is added to what is
        // there, which keeps the camera made by the constructor.
        content.Write("Scenes/Test.scene.json", fmt::format(R"({{"objects": [{}]}})", objects));
        ASSERT_TRUE(Scenes::Load("Test", LoadMode::Additive));
    }

    testing::AssertionResult WorldMatches(const std::function<Color(Vec2)>& expected,
                                          Testing::Tolerance tolerance = {}) const {
        // An orthographic camera maps points to the world linearly, even when moved, zoomed or
        // turned. Three conversions therefore give the origin and the world step of one point to
        // the right and one up, and the rest is sums. With the camera untouched a step is 10 /
        // 1080 of a unit.
        const Vec2 origin = camera->ScreenToWorld({0, 0});
        const Vec2 right = camera->ScreenToWorld({1, 0}) - origin;
        const Vec2 up = camera->ScreenToWorld({0, 1}) - origin;
        return PictureMatches([&](Vec2 point) { return expected(origin + right * point.x + up * point.y); }, tolerance);
    }

    Ref<Camera> camera;
};

// Pixels on a sprite's inner edges blend their neighbours once it is scaled or off the pixel grid.
constexpr Testing::Tolerance kSoftEdges{.strays = 0.006f};

TEST_F(Drawing, SpritesAreFlippedTintedSlicedAndSorted) {
    Load(R"(
        {"name": "Plain", "position": [-6, 3], "components": {"SpriteRenderer": {"sprite": "Flag"}}},
        {"name": "Flipped", "position": [-3, 3], "components": {"SpriteRenderer": {"sprite": "Flag", "flipX": true}}},
        {"name": "Turned", "position": [0, 3], "rotation": 90, "components": {"SpriteRenderer": {"sprite": "Flag"}}},
        {"name": "Sliced", "position": [5, 2],
         "components": {"SpriteRenderer": {"sprite": "Flag", "drawMode": "Sliced", "size": [6, 4]}}},
        {"name": "Tiled", "position": [5, -3],
         "components": {"SpriteRenderer": {"sprite": "Flag", "drawMode": "Tiled", "size": [5, 2]}}},
        {"name": "Layer", "position": [-5, -3], "components": {"SpriteRenderer":
            {"sprite": "White", "color": [0, 0, 1, 0.5], "sortingLayer": "Actors", "sortingOrder": -9}}},
        {"name": "Order", "position": [-4, -3],
         "components": {"SpriteRenderer": {"sprite": "White", "color": "#ff0000", "sortingOrder": 1}}},
        {"name": "First", "position": [-3, -3], "components": {"SpriteRenderer": {"sprite": "White"}}},
        {"name": "Last", "position": [-2, -3], "components": {"SpriteRenderer": {"sprite": "White", "color": "#00ff00"}}},
        {"name": "Hidden", "active": false, "components": {"SpriteRenderer": {"sprite": "White"}}})");
    Scenes::Find("First")->SetActive(false); // Coming back does not bring it to the front.
    Scenes::Find("First", Inactive::Include)->SetActive(true);

    EXPECT_TRUE(WorldMatches(
        [](Vec2 p) {
            // In order these are the green parts of Plain, Flipped, Turned, Sliced and Tiled, and
            // then Last. A quarter turn anticlockwise takes the top left quarter to the bottom
            // left. Tiles repeat every 2 units from the left edge at 2.5, so green starts at 2.5,
            // 4.5 and 6.5, and the third tile is cut off after its green half.
            if (In(p, -7, 3, -6, 4) || In(p, -3, 3, -2, 4) || In(p, -1, 2, 0, 3) || In(p, 2, 3, 3, 4) ||
                (In(p, 2.5f, -3, 7.5f, -2) && std::fmod(p.x - 2.5f, 2.0f) < 1) || In(p, -3, -4, -1, -2))
                return kGreen;
            // The sorting layer counts before the order within it: Layer, at order -9, still
            // covers the left half of Order. Half of its blue is mixed with the grey background up
            // to x = -5 and with Order's red from there on.
            if (In(p, -6, -4, -4, -2))
                return Lerp(p.x < -5 ? kGrey : kRed, kBlue, 0.5f);
            // The last box is what remains of Order. First is nowhere to be seen: Order covers its
            // left half and Last its right, and white between x -3 and -2 would mean that First
            // had moved to the front when it was switched on again.
            const bool isRed = In(p, -7, 2, -5, 4) || In(p, -4, 2, -2, 4) || In(p, -1, 2, 1, 4) || In(p, 2, 0, 8, 4) ||
                               In(p, 2.5f, -4, 7.5f, -2) || In(p, -4, -4, -3, -2);
            return isRed ? kRed : kGrey;
        },
        {.level = 40, .strays = 0.003f}));
}

TEST_F(Drawing, ASpriteFarLargerThanTheViewKeepsItsPlace) {
    // The sprite is 400 units square, so its centre at (30, -20) puts the whole view inside the
    // green quarter, which spans x -170 to 30 and y -20 to 180. Moved to x = -30, that quarter
    // ends left of the view and leaves red.
    Load(
        R"({"name": "Huge", "position": [30, -20], "scale": 200, "components": {"SpriteRenderer": {"sprite": "Flag"}}})");
    EXPECT_TRUE(WorldMatches([](Vec2) { return kGreen; }));
    Scenes::Find("Huge")->Transform().SetPosition(Vec2(-30, -20));
    EXPECT_TRUE(WorldMatches([](Vec2) { return kRed; }));
}

TEST_F(Drawing, ThePointerHitsWhatIsDrawnUnderAMovedZoomedAndTurnedCamera) {
    Load(R"({"name": "Mark", "position": [4, 1], "components": {"SpriteRenderer": {"sprite": "White"}}})");
    camera->Transform().SetPosition(Vec2(3, 2));
    camera->Transform().SetAngle(30);
    camera->orthographicSize = 3;
    EXPECT_TRUE(WorldMatches([](Vec2 p) { return In(p, 3, 0, 5, 2) ? Color::White() : kGrey; }, kSoftEdges));
    // The camera's own position is the middle of the screen. One orthographicSize along its turned
    // up direction is the middle of the top edge, since that size is half the view's height.
    EXPECT_LT(glm::distance(camera->WorldToScreen({3, 2}), Vec2(960, 540)), 0.01f);
    EXPECT_LT(glm::distance(camera->WorldToScreen(Vec2(3, 2) + camera->Transform().Up() * 3.0f), Vec2(960, 1080)),
              0.01f);
}

TEST_F(Drawing, BelowTheViewLiesUnderTheMiddleOfItsBottomEdgeAsTheCameraIsTurned) {
    camera->Transform().SetPosition(Vec3(3, 2, -10));
    camera->Transform().SetAngle(90);
    camera->orthographicSize = 3;
    EXPECT_LT(glm::distance(camera->WorldToScreen(camera->BelowView(0)), Vec2(960, 0)), 0.01f);
    // Turned by 90 degrees, the camera has its down side towards +x. From x = 3 it is 3 units to
    // the edge of the view and 2 more below it, which makes 8. The result lies at z 0, not at the
    // camera's -10.
    const Vec3 below = camera->BelowView(2);
    EXPECT_NEAR(below.x, 8, 1e-4);
    EXPECT_NEAR(below.y, 2, 1e-4);
    EXPECT_EQ(below.z, 0);
}

TEST_F(Drawing, MasksShowTheInsideOrTheOutside) {
    Load(R"(
        {"name": "Window", "position": [1, 1], "components": {"SpriteMask": {"sprite": "White"}}},
        {"name": "Inside", "scale": 4, "components": {"SpriteRenderer":
            {"sprite": "White", "color": "#0000ff", "maskInteraction": "VisibleInsideMask"}}},
        {"name": "Outside", "components": {"SpriteRenderer": {"sprite": "White", "maskInteraction": "VisibleOutsideMask"}}})");
    const auto outside = [](Vec2 p) { return In(p, -1, -1, 1, 1) ? Color::White() : kGrey; };
    // The mask covers 0 to 2 both ways. Inside is 8 units square but shows through that window
    // alone, while Outside loses the quarter that the window overlaps.
    EXPECT_TRUE(WorldMatches([&](Vec2 p) { return In(p, 0, 0, 2, 2) ? kBlue : outside(p); }));
    // With no mask left there is no inside, so the blue sprite vanishes and the white one is
    // whole.
    Scenes::Find("Window")->SetActive(false);
    EXPECT_TRUE(WorldMatches(outside));
}

TEST_F(Drawing, LightsAddUpAndSpareTheUnlitLayers) {
    Load(R"(
        {"name": "Dusk", "components": {"Light2D": {"kind": "Global", "color": [1, 1, 0.5], "intensity": 0.5}}},
        {"name": "Lamp", "position": [3, 2], "components": {"Light2D": {"color": "#ff0000", "radius": 4, "glow": 0.1}}},
        {"name": "Sign", "position": [3, 0], "components": {"SpriteRenderer": {"sprite": "White", "sortingLayer": "Unlit"}}})");
    const auto litBy = [](Color ambient, float lamp) {
        return [=](Vec2 p) {
            // The lamp fades smoothly from its centre to nothing at radius 4. Light multiplies the
            // grey, and the glow is added on top without regard to what lies there. At the lamp's
            // centre under the dusk, red is 0.4 * (0.5 + 1) + 0.1 = 0.7.
            const Color light = kRed * lamp * (1 - glm::smoothstep(0.0f, 4.0f, glm::distance(p, Vec2(3, 2))));
            return In(p, 2, -1, 4, 1) ? Color::White() : kGrey * (ambient + light) + light * 0.1f;
        };
    };
    EXPECT_TRUE(WorldMatches(litBy({0.5f, 0.5f, 0.25f}, 1), {.level = 6}));
    Scenes::Find("Lamp")->SetActive(false);
    EXPECT_TRUE(WorldMatches(litBy({0.5f, 0.5f, 0.25f}, 0)));
    Scenes::Find("Lamp", Inactive::Include)->SetActive(true);
    // Without a global light the world counts as fully lit, not dark, and the lamp still adds to
    // that.
    Scenes::Find("Dusk")->SetActive(false);
    EXPECT_TRUE(WorldMatches(litBy(Color::White(), 1), {.level = 6}));
}

TEST_F(Drawing, ALineKeepsItsWidthRoundCornersAndChangesColourAlongItsLength) {
    // The points are relative to the object, so the line runs from (-6, -1) to the corner (0, -1)
    // and on to (3, 2). The repeated point at the corner makes a piece of no length, which must
    // neither break the line nor disturb the corner.
    Load(R"({"name": "Line", "position": [0, -1], "components": {"LineRenderer": {
        "positions": [[-6, 0], [0, 0], [0, 0], [3, 3]], "useWorldSpace": false, "roundCaps": true,
        "startWidth": 1, "endWidth": 1, "gradient": [{"at": 0, "color": "#ff0000"}, {"at": 0.5, "color": "#0000ff"}]}}})");
    EXPECT_TRUE(WorldMatches(
        [](Vec2 p) {
            const Vec2 onFirst(std::clamp(p.x, -6.0f, 0.0f), -1);
            // This is the nearest point of the slanted piece: p is projected on the direction (1,
            // 1) and clamped to its ends, and the single number is added to x and y alike. A point
            // within 0.5 of either piece, half the width, is on the line, which also makes the
            // caps and the corner round.
            const Vec2 onSecond = Vec2(0, -1) + std::clamp((p.x + p.y + 1) / 2, 0.0f, 3.0f);
            if (std::min(glm::distance(p, onFirst), glm::distance(p, onSecond)) > 0.5f)
                return kGrey;
            // The gradient's middle falls on the corner, so the colour is pure blue at x = 0 and
            // an even mixture at x = -3.
            return Lerp(kRed, kBlue, InverseLerp(-6, 0, p.x));
        },
        {.level = 16, .strays = 0.004f}));
}

TEST_F(Drawing, MaterialsAreSharedUntilARendererTakesItsOwn) {
    content.Write("Mix.glsl", R"(
        uniform float _Share; uniform int _Index; uniform vec4 _Colors[2]; uniform sampler2D _Other;
        vec4 Shade() { return mix(_Colors[_Index], texture(_Other, uv), _Share) * tint; })");
    // With a share of 0 the material shows its second colour, blue. With a share of 1 it shows the
    // picture "Flag" in its place.
    content.Write("Mix.material.json", R"({"shader": "Mix", "textures": {"_Other": "Flag"},
        "parameters": {"_Share": 0, "_Index": 1, "_Colors": [[1, 1, 1, 1], [0, 0, 1, 1]]}})");
    Load(R"(
        {"name": "Shared", "position": [-3, 0], "components": {"SpriteRenderer": {"sprite": "White", "material": "Mix"}}},
        {"name": "Own", "components": {"SpriteRenderer": {"sprite": "White", "material": "Mix"}}},
        {"name": "Glow", "position": [3, 0], "components": {"SpriteRenderer":
            {"sprite": "White", "color": [0, 0.5, 0], "material": "Materials/Additive"}}})");
    const Ref<Renderer> own = Scenes::Find("Own")->Get<Renderer>();
    // The change goes to a copy for this renderer, so Shared has to stay blue. Reading the value
    // back through a second call shows that the copy is made once and kept.
    own->OwnMaterial()->SetFloat("_Share", 1);
    EXPECT_EQ(own->OwnMaterial()->GetFloat("_Share"), 1);

    EXPECT_TRUE(WorldMatches(
        [](Vec2 p) {
            if (In(p, -1, -1, 1, 1))
                return In(p, -1, 0, 0, 1) ? kGreen : kRed;
            // The additive material adds its green of 0.5 to the grey behind it instead of
            // covering it.
            return In(p, -4, -1, -2, 1) ? kBlue : kGrey + kGreen * (In(p, 2, -1, 4, 1) ? 0.5f : 0);
        },
        {.level = 20}));
}

// A parameter at 0 or 1 is compiled in as a constant: each value must still show, in turn and side by side.
TEST_F(Drawing, AParameterShowsAtRestAndBetweenWhetherCompiledInOrNot) {
    content.Write("Red.glsl", R"(
        uniform highp float _Red; uniform float _Blues[2];
        vec4 Shade() {
            if (_Red != 0.0)
                return vec4(_Red, 0.0, _Blues[1], 1.0);
            return vec4(0.0, 1.0, _Blues[1], 1.0);
        })");
    // _Red is not listed, so it starts at 0. The second of _Blues is 1 and gives full blue in both
    // branches, which shows that the array arrives whichever way _Red does.
    content.Write("Red.material.json", R"({"shader": "Red", "parameters": {"_Blues": [0, 1]}})");
    Load(
        R"({"name": "Left", "position": [-2, 0], "components": {"SpriteRenderer": {"sprite": "White", "material": "Red"}}},
            {"name": "Right", "position": [2, 0], "components": {"SpriteRenderer": {"sprite": "White", "material": "Red"}}})");
    Material& left = *Scenes::Find("Left")->Get<Renderer>()->OwnMaterial();
    Material& right = *Scenes::Find("Right")->Get<Renderer>()->OwnMaterial();
    const auto shows = [&](float leftRed, float rightRed) {
        left.SetFloat("_Red", leftRed);
        right.SetFloat("_Red", rightRed);
        const auto colorFor = [](float red) { return red == 0 ? Color{0, 1, 1} : Color{red, 0, 1}; };
        return WorldMatches(
            [&](Vec2 p) {
                if (In(p, -3, -1, -1, 1))
                    return colorFor(leftRed);
                return In(p, 1, -1, 3, 1) ? colorFor(rightRed) : kGrey;
            },
            {.level = 3});
    };
    // Left goes from 0 through 0.5 to 1 and back to 0, so it passes from a constant to a value set
    // at run time and back again. In between, both sprites differ within one picture, and at the
    // end they agree.
    for (const auto& [leftRed, rightRed] : {std::pair(0.0f, 1.0f), {0.5f, 0.0f}, {1.0f, 0.25f}, {0.0f, 0.0f}})
        EXPECT_TRUE(shows(leftRed, rightRed)) << leftRed << " and " << rightRed;
}

TEST_F(Drawing, ABrokenShaderOrPictureIsNamedOnceAndTheRestIsDrawn) {
    content.Write("Bad.glsl", "\nvec4 Shade() { return nonsense; }");
    content.Write("Bad.material.json", R"({"shader": "Bad"})");
    const std::string png = Platform::ReadFile(content.Path() / "Flag.png");
    // Half of a PNG still begins like a good file, so the fault appears on decoding.
    content.Write("Torn.png", png.substr(0, png.size() / 2));
    Load(R"({"name": "A", "components": {"SpriteRenderer": {"sprite": "White", "material": "Bad"}}},
            {"name": "B", "components": {"SpriteRenderer": {"sprite": "Torn"}}})");
    // Both objects lie at the origin. A is drawn as plain white without its shader, and B adds
    // nothing over it. The second picture is there to show that neither problem is logged again,
    // which the counts of 1 confirm.
    for (int picture = 0; picture < 2; ++picture)
        EXPECT_TRUE(WorldMatches([](Vec2 p) { return In(p, -1, -1, 1, 1) ? Color::White() : kGrey; }));
    EXPECT_EQ(log.Take("Bad.glsl does not compile: 0:2("), 1);
    EXPECT_EQ(log.Take("Torn.png"), 1);
}

TEST_F(Drawing, ATextureWrittenAtRunTimeShowsEachChange) {
    const auto texture = std::make_shared<Texture>(2, 2, Sampling{.smooth = false});
    SceneObject::Create("Map").Add<SpriteRenderer>().sprite = Sprite::Of(texture, 1);
    // Rows count from the top, so pixel (1, 0) is the top right one, and at 1 pixel to a unit it
    // covers 0 to 1 both ways.
    texture->SetPixel(1, 0, kRed);
    const auto first = [](Vec2 p) { return In(p, 0, 0, 1, 1) ? kRed : kGrey; };
    EXPECT_TRUE(WorldMatches(first));
    // The block is 2 by 2 pixels and starts at (-1, 1), so its left column and lower row fall
    // outside the texture and are dropped. The 255 lands on pixel (0, 1), at the bottom left, and
    // the red pixel written earlier stays.
    texture->WriteCoverage({-1, 1, 2, 2}, std::array<std::uint8_t, 4>{0, 255, 0, 0}, 2);
    EXPECT_TRUE(WorldMatches([&](Vec2 p) { return In(p, -1, -1, 0, 0) ? Color::White() : first(p); }));
}

// A picture left undrawn gives its memory back and is read from its file again when it shows; one that is drawn, even
// outside the view, stays as it was read. The files change here only to show which of the two happened.
TEST_F(Drawing, APictureUndrawnForAWhileIsReadAgainWhenItShows) {
    Load(R"({"name": "Near", "components": {"SpriteRenderer": {"sprite": "White"}}},
            {"name": "Far", "position": [400, 0], "components": {"SpriteRenderer": {"sprite": "Flag"}}})");
    const auto near = [](Color color) { return [=](Vec2 p) { return In(p, -1, -1, 1, 1) ? color : kGrey; }; };
    const auto drawFor = [this](double seconds) {
        // Letting time pass is not enough: a picture has to be taken at each step so that Far
        // counts as drawn all along, though it is outside the view.
        for (double drawn = 0; drawn < seconds; drawn += 0.5) {
            RunSeconds(0.5);
            Picture::Take();
        }
    };
    EXPECT_TRUE(WorldMatches(near(Color::White())));
    // The reference is kept because a plain Find does not return an object that is switched off.
    Ref<SceneObject> nearObject = Scenes::Find("Near");
    nearObject->SetActive(false);
    WritePicture("White", [](int, int) { return kBlue; });
    WritePicture("Flag", [](int, int) { return kBlue; });
    // One second short of the limit, the sprite must still show the white it was first read with,
    // though its file is blue by now.
    drawFor(Texture::kIdleSeconds - 1);
    nearObject->SetActive(true);
    EXPECT_TRUE(WorldMatches(near(Color::White()))) << "Read again too soon";

    // The check above drew the sprite again, so its idle time starts over here and has to pass the
    // limit in one go.
    nearObject->SetActive(false);
    drawFor(Texture::kIdleSeconds + 1);
    nearObject->SetActive(true);
    EXPECT_TRUE(WorldMatches(near(kBlue)));
    // Far's file has been blue for just as long, but its old red and green must still show.
    camera->Transform().SetPosition(Vec2(400, 0));
    EXPECT_TRUE(WorldMatches([](Vec2 p) {
        const Vec2 q = p - Vec2(400, 0);
        return !In(q, -1, -1, 1, 1) ? kGrey : In(q, -1, 0, 0, 1) ? kGreen : kRed;
    })) << "A picture drawn outside the view was read again";
}

// The frame that takes an idle picture off the device may decode others in its place: it must not hold both.
TEST_F(Drawing, AnIdlePictureLeavesTheDeviceBeforeTheFrameThatReleasesItDraws) {
    Load(R"({"name": "Near", "components": {"SpriteRenderer": {"sprite": "White"}}})");
    const Platform::GraphicsDevice& device = window.Graphics();
    Picture::Take();
    Scenes::Find("Near")->SetActive(false);
    RunSeconds(Texture::kIdleSeconds - 1);
    Picture::Take();
    // Taking a picture may itself leave memory waiting to be deleted, so this amount, measured
    // while the idle sprite is still kept, is what the later one is compared with.
    const std::size_t keptOnly = device.BytesAwaitingDeletion();
    // This passes the limit by a second, so the next picture is the one whose frame releases the
    // sprite.
    RunSeconds(2);
    Picture::Take();
    EXPECT_EQ(device.BytesAwaitingDeletion(), keptOnly) << "The released picture waits beside what the frame drew";
}

// Paints in screen points, apart from the camera's world. The clip cuts the filled box down to x
// 480 to 960 and y 0 to 270.
class Badge : public Renderer {
    DrawSpace Space() const override { return DrawSpace::Screen; }
    void Paint(Painter& painter) override {
        painter.SetClip(Rect{{0, 0}, {960, 270}});
        painter.Fill({{480, 0}, {1920, 540}}, kRed);
    }
};

TEST_F(Drawing, VolumesRunByPriorityAndWeightUnderWhatIsDrawnOnTheScreen) {
    content.Write("Swap.glsl", "vec4 Shade() { return texture(picture, uv).bgra; }");
    content.Write("Swap.profile.json", R"({"effects": [{"name": "Swap", "shader": "Swap", "scale": 0.5}]})");
    // Grey is listed first but has the higher priority, so it runs after Swap, which takes the
    // blue background to red.
    Load(R"({"name": "Grey", "components": {"Volume": {"profile": "Volumes/Saturation", "weight": 0.5, "priority": 1}}},
            {"name": "Swap", "components": {"Volume": {"profile": "Swap"}}})");
    SceneObject::Create("Badge").Add<Badge>();
    camera->background = kBlue;
    const auto over = [](Color world) { return [=](Vec2 p) { return In(p, 480, 0, 960, 270) ? kRed : world; }; };

    // 0.299 is the share of red in the brightness of a colour, and half weight mixes that grey
    // evenly with the red. In the other order the grey would be made from blue, with 0.114. The
    // badge keeps its pure red because the effects run before it is drawn.
    EXPECT_TRUE(PictureMatches(over(Lerp(kRed, Color::White() * 0.299f, 0.5f))));
    // At weight 0 the swap has no effect, so the blue reaches the second volume as it is.
    Scenes::Find("Swap")->Get<Volume>()->weight = 0;
    EXPECT_TRUE(PictureMatches(over(Lerp(kBlue, Color::White() * 0.114f, 0.5f))));
    // Without a camera the world is black and no effect tints it, but what belongs to the screen
    // is still drawn.
    camera->SetEnabled(false);
    EXPECT_TRUE(PictureMatches(over(Color::Black())));
}

// A look made of cells draws the picture at so many rows first, once to a cell, and reads one pixel of that in each.
// An effect between them, of a larger scale, draws no more pixels than it reads.
TEST_F(Drawing, AnEffectCanDrawAtSoManyRowsOfSquareCells) {
    // The colour carries the size of the picture that this effect reads, so 5 by 3 comes out as
    // red 5 / 255 and green 3 / 255.
    content.Write("Size.glsl", "vec4 Shade() { return vec4(vec2(textureSize(picture, 0)) / 255.0, 0.0, 1.0); }");
    content.Write("Cell.glsl",
                  "vec4 Shade() { return texelFetch(picture, ivec2(uv * vec2(textureSize(picture, 0))), 0); }");
    // Three rows in a window of 356 by 200 make 5.34 columns, rounded to 5. Half would draw 178 by
    // 100 pixels by its scale, but it reads 5 by 3 and keeps to that, as Size then reports.
    content.Write("Sizes.profile.json", R"({"effects": [{"name": "Cells", "rows": 3},
        {"name": "Half", "shader": "Cell", "scale": 0.5}, {"name": "Size", "shader": "Size"}]})");
    content.Write("Cells.profile.json",
                  R"({"effects": [{"name": "Cells", "rows": 2}, {"name": "Cell", "shader": "Cell"}]})");
    Load(R"({"name": "Sizes", "components": {"Volume": {"profile": "Sizes"}}},
            {"name": "Cells", "active": false, "components": {"Volume": {"profile": "Cells"}}},
            {"name": "Left", "position": [-4.45, 0], "scale": [4.45, 5], "components": {"SpriteRenderer": {"sprite": "White"}}})");
    // 356 by 200: three rows of five cells.
    EXPECT_TRUE(PictureMatches([](Vec2) { return Color{5 / 255.0f, 3 / 255.0f, 0}; }));

    // Two rows of four, 89 pixels wide: the sprite covers the left half, and so the two cells whose middles it covers.
    Scenes::Find("Sizes")->SetActive(false);
    Scenes::Find("Cells", Inactive::Include)->SetActive(true);
    EXPECT_TRUE(PictureMatches([](Vec2 point) { return point.x < 960 ? Color::White() : kGrey; }));
}

// Cells that come first would only resample the world, so the world is drawn at their size: 89 pixels to a cell.
TEST_F(Drawing, TheWorldUnderCellsIsDrawnOnceToACell) {
    // dFdx gives the world distance between two neighbouring pixels as drawn. A cell of 89 pixels
    // is 4.45 units wide, and the division by 8 keeps that below 1 as a colour. A world drawn at
    // full size and shrunk afterwards would give 0.05 / 8, nearly black.
    content.Write("Step.glsl", "vec4 Shade() { return vec4(dFdx(world.x) / 8.0, 0.0, 0.0, 1.0); }");
    content.Write("Step.material.json", R"({"shader": "Step"})");
    content.Write("Cells.profile.json", R"({"effects": [{"name": "Cells", "rows": 2}]})");
    Load(R"({"name": "Cells", "components": {"Volume": {"profile": "Cells"}}},
            {"name": "Ground", "scale": [10, 6], "components": {"SpriteRenderer": {"sprite": "White", "material": "Step"}}})");
    EXPECT_TRUE(PictureMatches([](Vec2) { return Color{89 / 20.0f / 8, 0, 0}; }));
}

// Four cells, each drawn as three pixels square that alternate red and black, blown up without filtering: twelve sharp
// columns of 160 points.
TEST_F(Drawing, AnEffectCanDrawEachPixelItReadsAsSoManyAndKeepThemSharp) {
    // The middle of the first pixel is at 0.5, which rounds down to an even 0, so the stripes
    // begin with black.
    content.Write("Stripes.glsl", "vec4 Shade() { return vec4(mod(floor(gl_FragCoord.x), 2.0), 0.0, 0.0, 1.0); }");
    // Two rows of four cells enlarged by 3 are 12 by 6 pixels. Smoothing would blend neighbouring
    // stripes when they are stretched over the window.
    content.Write("Cells.profile.json", R"({"effects": [{"name": "Cells", "rows": 2},
        {"name": "Stripes", "shader": "Stripes", "enlarge": 3, "smooth": false}]})");
    Load(R"({"name": "Cells", "components": {"Volume": {"profile": "Cells"}}})");
    EXPECT_TRUE(PictureMatches([](Vec2 point) { return static_cast<int>(point.x / 160) % 2 ? kRed : Color::Black(); }));
}

// A profile that asks for an impossible size, or for two sizes at once, is refused with the setting at fault named.
TEST_F(Drawing, AnEffectRefusesSizesItCannotDrawAt) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("scale": 0)", "\"Bad\" scale: expected a number above 0, up to 1"},
        {R"("scale": 1.5)", "\"Bad\" scale: expected a number above 0, up to 1"},
        {R"("rows": 0)", "\"Bad\" rows: expected a whole number above 0"},
        {R"("rows": -3)", "\"Bad\" rows: expected a whole number above 0"},
        {R"("rows": 2.5)", "\"Bad\" rows: expected a whole number"},
        {R"("rows": 3, "scale": 0.5)", "\"Bad\" rows: expected rows or a scale, not both"},
        {R"("enlarge": 0)", "\"Bad\" enlarge: expected a whole number above 0"},
        {R"("enlarge": -2)", "\"Bad\" enlarge: expected a whole number above 0"},
        {R"("enlarge": 2, "rows": 3)", "\"Bad\" enlarge: expected to enlarge in place of rows or a scale"},
        {R"("enlarge": 2, "scale": 0.5)", "\"Bad\" enlarge: expected to enlarge in place of rows or a scale"},
        {R"("smooth": "no")", "\"Bad\" smooth: expected true or false"},
    };
    int count = 0;
    for (const auto& [settings, message] : cases) {
        const std::string name = fmt::format("Bad{}", ++count);
        content.Write(name + ".profile.json", fmt::format(R"({{"effects": [{{"name": "Bad", {}}}]}})", settings));
        EXPECT_FALSE(Assets::Find<VolumeProfile>(name)) << settings;
        // Exactly one problem is expected for each profile. Taking the problems also empties the
        // log, so the next case is judged by its own message.
        EXPECT_THAT(log.TakeProblems(), testing::ElementsAre(testing::HasSubstr(message))) << settings;
    }
    // Rows, a scale and enlarging exclude one another within one effect, not within a profile.
    content.Write("Fine.profile.json", R"({"effects": [{"name": "Cells", "rows": 3}, {"name": "Big", "enlarge": 2,
        "smooth": false}, {"name": "Half", "scale": 0.5}]})");
    EXPECT_TRUE(Assets::Find<VolumeProfile>("Fine"));
}

TEST_F(Drawing, CamerasDrawToViewportsTargetsAndOverOneAnother) {
    // The view groups keep the cameras apart. Filmed lies at the origin but is seen by Film alone,
    // so the main picture stays grey there. Film's view is 2 units high, just the size of the
    // flag, which therefore fills the square target. Nothing is in group 3, so Inset shows its
    // blue background.
    Load(R"(
        {"name": "Filmed", "components": {"SpriteRenderer": {"sprite": "Flag", "viewGroup": 1}}},
        {"name": "Film", "components": {"Camera": {"role": "Base", "viewGroup": 1, "orthographicSize": 1}}},
        {"name": "Monitor", "position": [-3, 0], "components": {"SpriteRenderer": {}}},
        {"name": "Inset", "components": {"Camera":
            {"role": "Base", "depth": 1, "viewGroup": 3, "viewport": [0.75, 0.5, 1, 1], "background": "#0000ff"}}},
        {"name": "Sticker", "position": [50, 0], "components": {"SpriteRenderer": {"sprite": "White", "viewGroup": 2}}},
        {"name": "Overlay", "position": [50, 2], "components": {"Camera": {"role": "Overlay", "viewGroup": 2}}})");
    const auto film = std::make_shared<Texture>(40, 40);
    Scenes::Find("Film")->Get<Camera>()->target = film;
    // The film's 40 pixels at 20 to a unit make Monitor a sprite 2 units square, with the flag
    // upright on it.
    Scenes::Find("Monitor")->Get<SpriteRenderer>()->sprite = Sprite::Of(film, 20);
    camera->Object().Add<CameraStack>().overlays = {Scenes::Find("Overlay")->Get<Camera>()};

    EXPECT_TRUE(WorldMatches(
        [](Vec2 p) {
            if (In(p, -4, -1, -2, 1))
                return In(p, -4, 0, -3, 1) ? kGreen : kRed;
            // Sticker is 2 units below the overlay camera, so it appears 2 units below the middle
            // of the main picture, wherever the two are in the world. The overlay leaves the
            // picture beneath it standing.
            if (In(p, -1, -3, 1, -1))
                return Color::White();
            // The viewport starts at three quarters of the width, 0.75 * 17.8 - 8.9 = 4.45 units,
            // close to 40 / 9, and covers the upper half from there.
            return In(p, 40.0f / 9, 0, 9, 5) ? kBlue : kGrey;
        },
        {.level = 30}));
}

} // namespace
} // namespace Engine
