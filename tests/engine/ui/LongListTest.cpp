/*
 * Scrolls a list of 100 rows through a clipping view and compares the picture with the row colors
 * computed for each point. Rows that are cut by the view's edge must be drawn too.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace Engine {
namespace {

class Row : public Graphic {
    void Paint(Painter& painter, Color tint) override { painter.Fill(LocalRect(), tint); }
    LayoutSize Measure(Axis /*axis*/, float /*width*/) override { return {.min = 120, .preferred = 120}; }
};

using LongListTest = Testing::EngineTest;

TEST_F(LongListTest, ShowsEveryRowThatIsEvenPartlyInView) {
    window.Resize({320, 180});
    SceneObject& view = SceneObject::Create("Canvas").Add<Canvas>().Object().CreateChild("View");
    view.Add<UiRect>().SetSize({1920, 600});
    view.Get<UiRect>()->clip = true;
    auto& list = view.CreateChild("List").Add<UiRect>();
    list.SetSize({1920, 100 * 120});
    list.Object().Add<LayoutGroup>();
    // Colors repeat every ten rows, but at most six are in view, so a misplaced row shows.
    const auto colorOf = [](int row) { return Color{static_cast<float>(row % 10) / 10, 1, 0}; };
    for (int row = 0; row < 100; ++row) {
        SceneObject& object = list.Object().CreateChild("Row");
        object.Add<UiRect>();
        object.Add<Row>().color = colorOf(row);
    }

    // The ends put the first row at the view's top and the last at its bottom. At 90 the view runs
    // from row 48.25 to 53.25, cutting a row at both edges.
    for (const float scroll : {-5700.0f, 90.0f, 5700.0f}) {
        list.SetAnchoredY(scroll);
        RunFrames();
        EXPECT_TRUE(Testing::PictureMatches([&](Vec2 point) {
            // The list's top lies at 540 + 6000 + scroll, and rows count downwards from it.
            const int row = static_cast<int>((540 + 6000 + scroll - point.y) / 120);
            return std::abs(point.y - 540) < 300 ? colorOf(row) : Color::Black();
        }));
    }
}

} // namespace
} // namespace Engine
