/*
 * Draws one crowded canvas in a small window and compares the whole picture with a function that
 * gives the expected color at each point, in canvas units of 1920 by 1080.
 */
#include "engine/controls/SegmentedBar.h"
#include "support/CanvasTest.h"
#include "support/Pictures.h"

namespace Engine {
namespace {

using CanvasPictureTest = Testing::CanvasTest;

TEST_F(CanvasPictureTest, ShowsOrderClippingGroupsFadesAndFills) {
    window.Resize({480, 270});
    // Window spans x 0 to 480. Veil would span 240 to 960, but the clip ends it at 480.
    Load(R"({"name": "Window",
             "components": {"UiRect": {"anchors": [0, 0, 0.25, 1], "clip": true}, "Image": {"color": "#0000ff"}},
             "children": [{"name": "Veil", "components": {
               "UiRect": {"anchors": [0.5, 0, 2, 1]}, "CanvasGroup": {"alpha": 0.5}, "Image": {"color": "#ff0000"}}}]},
            {"name": "Fading", "components": {"UiRect": {"anchors": [0.5, 0, 0.75, 1]}, "Image": {}}},
            {"name": "Bar", "components": {
              "UiRect": {"anchors": [0.75, 0, 1, 1]}, "Image": {"color": "#00ff00", "fillDirection": "RightToLeft"},
              "SegmentedBar": {"maxValue": 4, "fill": "."}}})",
         R"({"name": "Sign", "scale": 0.009259259, "position": [-2.2222222, 0], "components": {
              "UiRect": {"size": [240, 1080]}, "Canvas": {"space": "World"}, "Image": {"color": "#ffff00"}}})");
    Get<SegmentedBar>("Bar").SetCurrentValue(1);
    Get<Image>("Fading").CrossFadeAlpha(0, 2);
    // After 1.5 of the fade's 2 seconds a quarter of the white is left over black, hence 0.25.
    RunSeconds(1.5);

    EXPECT_TRUE(Testing::PictureMatches([](Vec2 point) -> Color {
        if (point.x < 480)
            return point.x < 240 ? Color{0, 0, 1} : Color{0.5f, 0, 0.5f};
        // At a scale of 1/108, Sign is centered 240 left of 960, so it spans 600 to 840.
        if (point.x > 600 && point.x < 840)
            return {1, 1, 0};
        if (point.x > 960 && point.x < 1440)
            return {0.25f, 0.25f, 0.25f};
        // One of 4 fills a quarter of Bar's 480 from the right: 1800 to 1920.
        return point.x > 1800 ? Color{0, 1, 0} : Color::Black();
    }));
}

} // namespace
} // namespace Engine
