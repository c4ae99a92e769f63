/*
 * Checks where rectangles end up, given as left, bottom, right and top in canvas units with the
 * origin at the lower left. The first tests place single rectangles by anchors and by position;
 * the others let a LayoutGroup size and stack its members. Paragraph stands in for text whose
 * height depends on its width, and its counter shows whether layout work is repeated.
 */
#include "engine/assets/Assets.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "support/CanvasTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

/// Like a text: 400 wide if it may be, and 20 higher for each time that it has to wrap.
class Paragraph : public Graphic {
public:
    void Paint(Painter& /*painter*/, Color /*tint*/) override {}
    // The height needs the final width, so widths have to be settled first: at 150 it is 20 *
    // ceil(400 / 150) = 60. Both axes add to the counter.
    LayoutSize Measure(Axis axis, float width) override {
        ++timesMeasured;
        return {0, axis == Axis::Horizontal ? 400 : 20 * std::ceil(400 / width), 0};
    }

    int timesMeasured = 0;
    REFLECT(Paragraph, (Graphic));
};

class Layout : public Testing::CanvasTest {
protected:
    // The type has to be registered before a test loads JSON that names Paragraph.
    Layout() { RegisterTypes<Paragraph>(); }

    // The padding reads left, top, right, bottom. Second starts inactive and Tail ignores the
    // layout, so at first only First counts.
    void LoadBubble() {
        Load(R"({"name": "Bubble",
            "components": {"UiRect": {"anchors": [0, 0, 0, 0], "pivot": [0, 0], "fitWidth": true, "fitHeight": true},
                           "LayoutGroup": {"padding": [10, 1, 30, 3], "spacing": 5}},
            "children": [
              {"name": "First", "components": {"UiRect": {}, "Paragraph": {}, "LayoutElement": {}}},
              {"name": "Second", "active": false, "components": {"UiRect": {}, "LayoutElement": {"minSize": [0, 50]}}},
              {"name": "Tail", "components": {"UiRect": {"size": [8, 8]}, "LayoutElement": {"ignoreLayout": true}}}]})");
    }
};

TEST_F(Layout, AnchorsPinAndStretchAndFollowTheParent) {
    Load(R"({"name": "Panel", "components": {"UiRect": {"size": [400, 200]}}, "children": [
        {"name": "Corner", "components": {"UiRect": {"anchors": [1, 1, 1, 1], "pivot": [1, 1], "position": [-10, -20], "size": [40, 30]}}},
        {"name": "Inset", "components": {"UiRect": {"anchors": [0, 0, 1, 1], "size": [-20, -40]}}}]})");
    EXPECT_THAT(Box("Corner"), ElementsAre(1110, 590, 1150, 620));
    EXPECT_THAT(Box("Inset"), ElementsAre(770, 460, 1150, 620));

    // A plain write to the field, with no setter to report it, must still be noticed by the next
    // frame.
    Get<UiRect>("Panel").size = {600, 400}; // As an animator would.
    RunFrames();
    EXPECT_THAT(Box("Corner"), ElementsAre(1210, 690, 1250, 720));
    EXPECT_THAT(Box("Inset"), ElementsAre(670, 360, 1250, 720));
}

TEST_F(Layout, AMovedTransformStaysWhereItWasPut) {
    Load(R"({"name": "Cursor", "components": {"UiRect": {"anchors": [0, 1, 0, 1], "size": [10, 10]}}})");
    Object("Cursor").Transform().SetPosition(Vec2(100, 1000));
    // The anchor is the canvas's upper left corner, (0, 1080), so a height of 1000 is 80 below it.
    EXPECT_EQ(Get<UiRect>("Cursor").AnchoredPosition(), Vec2(100, -80));
    RunFrames(2);
    EXPECT_THAT(Box("Cursor"), ElementsAre(95, 995, 105, 1005));
}

TEST_F(Layout, AGroupFitsItsMembersAndTheirHeightsFollowTheirWidths) {
    LoadBubble();
    // 10 + 400 + 30 wide and 1 + 20 + 3 high. The inactive Second adds neither height nor spacing.
    EXPECT_THAT(Box("Bubble"), ElementsAre(0, 0, 440, 24));

    Get<LayoutElement>("First").SetPreferredWidth(150);
    Object("Second").SetActive(true);
    // Lays out at once, without a frame. The height becomes 1 + 60 + 5 + 50 + 3 = 119.
    Get<UiRect>("Bubble").UpdateLayout();
    EXPECT_THAT(Box("Bubble"), ElementsAre(0, 0, 190, 119));
    EXPECT_THAT(Box("First"), ElementsAre(10, 58, 160, 118));
    EXPECT_THAT(Box("Second"), ElementsAre(10, 3, 160, 53));

    // As first sibling, Second moves to the top, 1 below the upper edge at 119.
    Object("Second").SetSiblingIndex(0);
    RunFrames();
    EXPECT_THAT(Box("Second"), ElementsAre(10, 68, 160, 118));
    Object("Second").Destroy();
    RunFrames();
    EXPECT_THAT(Box("Bubble"), ElementsAre(0, 0, 190, 64));
}

TEST_F(Layout, ARowSharesOutItsRoomOrItsLackOfIt) {
    Load(R"({"name": "Row",
        "components": {"UiRect": {"anchors": [0, 0, 0, 0], "pivot": [0, 0], "size": [700, 0], "fitHeight": true},
                       "LayoutGroup": {"axis": "Horizontal", "memberWidth": "Preferred"}},
        "children": [
          {"name": "Name", "components": {"UiRect": {}, "LayoutElement": {"minSize": [100, 10]}}},
          {"name": "Line", "components": {"UiRect": {}, "Paragraph": {}, "LayoutElement": {"flexible": [1, -1]}}}]})");
    // Line takes the 600 that Name leaves, more than its preferred 400, and so stays on one line.
    EXPECT_THAT(Box("Line"), ElementsAre(100, 0, 700, 20));

    // Now 200 is left. Name keeps its minimum of 100, while Line, whose minimum is 0, shrinks and
    // wraps to 40 high.
    Get<UiRect>("Row").SetSize({300, 0});
    RunFrames();
    EXPECT_THAT(Box("Line"), ElementsAre(100, 0, 300, 40));
    EXPECT_THAT(Box("Name"), ElementsAre(0, 30, 100, 40));
}

TEST_F(Layout, NothingIsMeasuredAgainWhileNothingOfItChanges) {
    LoadBubble();
    const int before = Get<Paragraph>("First").timesMeasured;
    // Neither a new object outside the bubble nor moving the bubble changes a size, so the count
    // must stay the same over ten frames.
    SceneObject::Create("Passer-by");
    Get<UiRect>("Bubble").SetAnchoredPosition({50, 50});
    RunFrames(10);
    EXPECT_EQ(Get<Paragraph>("First").timesMeasured, before);
}

} // namespace
} // namespace Engine
