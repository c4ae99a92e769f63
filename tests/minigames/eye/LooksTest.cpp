#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Volume.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

#include <set>

namespace Orvane {
namespace {

// The UF view's looks, as the game's content has them, over a plain rust-coloured world.
class LooksTest : public Testing::EngineTest {
protected:
    LooksTest() {
        Engine::RegisterRenderTypes();
        window.Resize({960, 540});
    }

    Engine::Bitmap Through(std::string_view profile, float weight) {
        content.Write("Scenes/Looks.scene.json", fmt::format(R"({{"objects": [
            {{"name": "Camera", "components": {{"Camera": {{"background": "#c8553d"}}}}}},
            {{"name": "Look", "components": {{"Volume": {{"profile": "Volumes/Eye/{}", "weight": {}}}}}}}]}})",
                                                             profile, weight));
        EXPECT_TRUE(Engine::Scenes::Load("Looks", Engine::LoadMode::Single));
        RunFrames();
        return Engine::Picture::Take();
    }

    static const Platform::Pixel& Middle(const Engine::Bitmap& picture) {
        return picture.At(picture.width / 2, picture.height / 2);
    }
};

TEST_F(LooksTest, AtWeightZeroALookLeavesThePictureAsItWas) {
    for (const char* look : {"Ascii", "Signal", "Imagination", "Memory"}) {
        const Engine::Bitmap picture = Through(look, 0);
        EXPECT_EQ(Middle(picture), Engine::ToPixel(Engine::Color{0.784f, 0.333f, 0.239f, 1})) << look;
    }
}

// Each cell reads one colour and draws one glyph in it, so a plain world gives the same two colours in every cell.
TEST_F(LooksTest, TheGlyphsOfAPlainPictureRepeatCellByCellInTwoColours) {
    const Engine::Bitmap picture = Through("Ascii", 1);
    std::set<std::uint32_t> colours;
    for (const Platform::Pixel& pixel : picture.pixels)
        colours.insert(pixel.r << 16 | pixel.g << 8 | pixel.b);
    EXPECT_LE(colours.size(), 6U); // The ground, the ink, and the blends on their edges.
    EXPECT_GE(colours.size(), 2U);
    const int cell = picture.height / 60;
    int differing = 0;
    for (int y = 0; y + cell < picture.height; ++y)
        for (int x = 0; x + cell < picture.width; ++x)
            differing += !(picture.At(x, y) == picture.At(x + cell, y));
    EXPECT_LT(differing, picture.width * picture.height / 20); // Only where a cell's edge falls between pixels.
}

TEST_F(LooksTest, EachLookIsAPlainChangeOfColour) {
    const Platform::Pixel signal = Middle(Through("Signal", 1));
    EXPECT_GT(signal.g, signal.r); // Teal.
    const Platform::Pixel memory = Middle(Through("Memory", 1));
    EXPECT_GE(memory.r, memory.g);
    EXPECT_GE(memory.g, memory.b); // Sepia.
    const Platform::Pixel lifted = Middle(Through("Imagination", 1));
    EXPECT_GT(lifted.r - lifted.b, 0xc8 - 0x3d); // Fuller.
}

} // namespace
} // namespace Orvane
