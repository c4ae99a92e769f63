/*
 * Draws one thread with one marker through the UI line renderer and reads the middle pixel of the
 * finished picture, to check that the marker is blended over the thread and does not replace it.
 */
#include "engine/graph/GraphTypes.h"
#include "engine/graph/UiLineRenderer.h"
#include "engine/render/Picture.h"
#include "support/CanvasTest.h"

namespace Engine::Graph {
namespace {

class LineMarkerPictureTest : public Testing::CanvasTest {
protected:
    LineMarkerPictureTest() { RegisterGraphTypes(); }
};

TEST_F(LineMarkerPictureTest, ABlueBeadIsTintedGlassThatTheThreadUnderItShowsThrough) {
    Load(R"({"name": "Lines", "components": {"UiRect": {"anchors": [0, 0, 1, 1]}, "UiLineRenderer": {}}})");
    const Rect screen = Get<UiRect>("Canvas").WorldBounds();
    // A red thread as wide as the screen, with a still bead of the board's size in the middle of it.
    LineGraphic thread;
    thread.points = {{screen.min.x, screen.Center().y}, {screen.max.x, screen.Center().y}};
    thread.width = screen.Size().y * 2;
    thread.color = {1, 0, 0, 1};
    thread.animation = {.isActive = true,
                        .shape = MarkerShape::Square,
                        .size = 30,
                        .speed = 0,
                        .spacing = screen.Size().x / 2,
                        .color = {0, 0, 1, 1}};
    // The thread is captured by reference and drawn when the renderer rebuilds, so it has to
    // outlive the frames run below.
    Get<UiLineRenderer>("Lines").rebuilding.Connect(listener, [&](UiLineRenderer& lines) { lines.Draw(thread); });
    RunFrames();

    const Bitmap picture = Picture::Take();
    // An opaque bead would leave no red here and a missing one no blue, so the two bounds together
    // call for a mixture.
    const auto& middle = picture.At(picture.width / 2, picture.height / 2);
    EXPECT_GT(middle.r, 128) << "the thread shows through";
    EXPECT_GT(middle.b, 64) << "the glass is blue";
}

} // namespace
} // namespace Engine::Graph
