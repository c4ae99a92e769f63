/*
 * Renders three coloured squares through the eye's material and judges the result by the pixels in
 * the picture taken. The constructor writes the pictures and a scene that shows them, then loads
 * it; the tests set shader parameters on the squares' materials and compare what Seen() returns
 * before and after. Colour is measured as the distance between a pixel's strongest and weakest
 * channel, so the checks need no exact shades.
 */
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

#include <array>

namespace Orvane {
namespace {

using Engine::Color;

// The eye's own picture, as the game's content has it: a red, a green and a blue square seen through it, side by side.
class EyePictureTest : public Testing::EngineTest {
protected:
    // The order is shared: the same index picks the name, the colour, the place in the scene and
    // the pixel that Seen() returns.
    static constexpr std::array kNames = {"Red", "Green", "Blue"};
    /// The lens warms what it shows a little, so that even its grey leans a few steps toward red.
    static constexpr int kLensWarmth = 24;

    // The order counts: the render types are registered and the files written before the load,
    // which needs both to build the scene.
    EyePictureTest() {
        Engine::RegisterRenderTypes();
        window.Resize({356, 200});
        const std::array<Color, 3> colours = {Color{0.78f, 0.2f, 0.16f}, Color{0.2f, 0.7f, 0.25f},
                                              Color{0.2f, 0.3f, 0.85f}};
        // The camera comes first in the list, so the loop can put a comma before each square it
        // adds.
        std::string objects = R"({"name": "Camera", "components": {"Camera": {"background": "#000000"}}})";
        for (int index = 0; index < 3; ++index) {
            WritePicture(kNames[index], colours[index]);
            // Doubled braces are literal ones for fmt. The squares stand at x = -3, 0 and 3; at 20
            // pixels per unit, 40 pixels make them 2 units wide, which leaves a gap of 1 unit.
            objects += fmt::format(R"(, {{"name": "{0}", "position": [{1}, 0], "components": {{"SpriteRenderer":
                {{"sprite": "{0}", "material": "Materials/Eye/EyeView"}}}}}})",
                                   kNames[index], (index - 1) * 3);
        }
        content.Write("Scenes/Eye.scene.json", R"({"objects": [)" + objects + "]}");
        EXPECT_TRUE(Engine::Scenes::Load("Eye", Engine::LoadMode::Single));
    }

    // Writing under a name used before replaces that picture, which the last test relies on.
    void WritePicture(const std::string& name, Color colour) {
        Engine::Bitmap bitmap{40, 40, {}};
        bitmap.pixels.assign(40 * 40, Engine::ToPixel(colour));
        bitmap.WritePng(content.Path() / (name + ".png"));
        content.Write(name + ".sprite.json", R"({"pixelsPerUnit": 20})");
    }

    // Goes to each square's own material, so the three have to be set one by one to stay alike.
    void Set(const char* parameter, float value) {
        for (const char* name : kNames)
            Engine::Scenes::Find(name)->Get<Engine::Renderer>()->OwnMaterial()->SetFloat(parameter, value);
    }

    void Gates(float first, float second, float third) {
        Set("_ColorChangeTolerance", first);
        Set("_ColorChangeTolerance2", second);
        Set("_ColorChangeTolerance3", third);
    }

    // The middle of each square, whose edge the lens darkens.
    std::array<Platform::Pixel, 3> Seen() {
        // The frame has to be drawn with the latest parameters before the picture is taken. The
        // window's centre is (178, 100), and squares 3 units apart appear 60 pixels apart, hence
        // 118 and 238.
        RunFrames();
        const Engine::Bitmap picture = Engine::Picture::Take();
        return {picture.At(118, 100), picture.At(178, 100), picture.At(238, 100)};
    }

    // 0 for a pure grey, and larger the stronger the colour: (200, 180, 176) gives 24, which still
    // counts as grey here.
    static int Spread(const Platform::Pixel& pixel) {
        return std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b});
    }
};

TEST_F(EyePictureTest, AtRestNoColourGetsThroughAndEachNamedGateLetsOnlyItsOwnHues) {
    const auto grey = Seen();
    for (int index = 0; index < 3; ++index)
        EXPECT_LE(Spread(grey[index]), kLensWarmth) << kNames[index] << " at rest";

    struct Case {
        const char* colour;
        float gates[3];
        std::array<bool, 3> inColour;
    };
    // The gates as the colour change sets them for each name.
    for (const Case& gate :
         {Case{"red", {1, 1, 0}, {true, false, false}}, Case{"green", {1, 0, 1}, {false, true, false}},
          Case{"blue", {0, 1, 1}, {false, false, true}}, Case{"all", {1, 1, 1}, {true, true, true}}}) {
        // A case sets all three gates, so nothing is left over from the one before. Each single
        // hue needs two of them open: red the first and second, green the first and third, blue
        // the second and third.
        Gates(gate.gates[0], gate.gates[1], gate.gates[2]);
        const auto seen = Seen();
        // The limit of 60 lies well above kLensWarmth, so the lens's own tint cannot pass for
        // colour.
        for (int index = 0; index < 3; ++index)
            EXPECT_EQ(Spread(seen[index]) > 60, gate.inColour[index]) << gate.colour << ", " << kNames[index];
    }
}

TEST_F(EyePictureTest, DrainingTheSaturationMakesEvenTheGreyPaler) {
    const auto grey = Seen();
    Set("_HsvSaturation", 0.3f);
    const auto paler = Seen();
    for (int index = 0; index < 3; ++index) {
        EXPECT_GT(paler[index].g, grey[index].g + 20) << kNames[index];
        EXPECT_LE(Spread(paler[index]), kLensWarmth) << kNames[index];
    }
    // With the gates open the squares would show their colours, so a small spread here is the work
    // of the saturation alone.
    Gates(1, 1, 1);
    Set("_HsvSaturation", 0);
    for (const Platform::Pixel& pixel : Seen())
        EXPECT_LE(Spread(pixel), kLensWarmth) << "in colour, drained";
}

TEST_F(EyePictureTest, DrainingTheSaturationPalesAPictureThatCameInGreyToo) {
    for (const char* name : kNames)
        WritePicture(name, Color{0.4f, 0.4f, 0.4f});
    // The pictures were replaced after the first load, so the scene is loaded again to show them.
    // It also starts with fresh squares, whose materials no test has changed.
    ASSERT_TRUE(Engine::Scenes::Load("Eye", Engine::LoadMode::Single));
    const auto grey = Seen();
    Set("_HsvSaturation", 0.3f);
    const auto paler = Seen();
    for (int index = 0; index < 3; ++index)
        EXPECT_GT(paler[index].g, grey[index].g + 20) << kNames[index];
}

} // namespace
} // namespace Orvane
