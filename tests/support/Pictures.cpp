/*
 * Draws the wanted picture pixel by pixel from a function and holds the actual one against it,
 * counting the strays. Files are written only on failure.
 */
#include "support/Pictures.h"

#include "engine/core/Screen.h"
#include "engine/render/Picture.h"
#include "platform/Files.h"

#include <algorithm>

namespace Testing {
namespace {

using namespace Engine;

// The largest gap of the three colour channels; alpha is left out. (10, 20, 30) against (12, 15,
// 30) gives 5.
int Distance(Pixel first, Pixel second) {
    return std::max({std::abs(first.r - second.r), std::abs(first.g - second.g), std::abs(first.b - second.b)});
}

} // namespace

testing::AssertionResult PictureMatches(const std::function<Color(Vec2)>& expected, Tolerance tolerance) {
    const Bitmap actual = Picture::Take();
    Bitmap wanted = actual;
    Bitmap difference = actual;
    int strays = 0;
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            // Rows count down from the top but screen points count up, hence the flip; the half
            // moves to the pixel's middle. In a 4 by 2 picture, pixel (0, 0) gives (0.125, 0.75).
            const Vec2 share = (Vec2(x, actual.height - 1 - y) + 0.5f) / Vec2(actual.width, actual.height);
            wanted.At(x, y) = ToPixel(expected(share * Screen::Size()).WithAlpha(1));
            const bool isOff = Distance(wanted.At(x, y), actual.At(x, y)) > tolerance.level;
            difference.At(x, y) = ToPixel(isOff ? Color::White() : Color::Black());
            strays += isOff ? 1 : 0;
        }
    }
    // With `strays` at 0.01, 100 of 10000 pixels may be off, and 101 fail.
    if (static_cast<float>(strays) <= tolerance.strays * static_cast<float>(actual.pixels.size()))
        return testing::AssertionSuccess();

    const std::filesystem::path folder = Platform::ExecutableFolder() / "failed-pictures";
    std::filesystem::create_directories(folder);
    // Needs a running test, as current_test_info() is null outside one.
    const std::string name = folder / testing::UnitTest::GetInstance()->current_test_info()->name();
    wanted.WritePng(name + ".expected.png");
    actual.WritePng(name + ".actual.png");
    difference.WritePng(name + ".difference.png");
    return testing::AssertionFailure() << strays << " of " << actual.pixels.size() << " pixels are off; see " << name
                                       << ".*.png";
}

} // namespace Testing
