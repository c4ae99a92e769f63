/*
 * Opens the slider check in a small scene and tests where its slot and piece stand, which releases
 * pass, and what its delayed steps do to a check that was hidden or opened again meanwhile. The
 * fixture loads the scene, connects a listener that collects each verdict in `releases`, and
 * imitates the end of a drag with Release. Positions are compared through XOf, which turns a
 * slider value into a place on the strip.
 */
#include "presentation/PresentationTypes.h"
#include "presentation/localization/LocalizationKit.h"
#include "repair/RepairTypes.h"
#include "repair/whack/VerificationCodeSystem.h"
#include "support/CanvasTest.h"

namespace Testing {
namespace {

using Orvane::FixSystem::VerificationCodeSystem;

// Both widths must agree with the Strip, Slot and Piece sizes in the scene below, because XOf
// works out the expected places from them.
constexpr float kStripWidth = 400;
constexpr float kPieceWidth = 40;

class VerificationCodeTest : public CanvasTest {
protected:
    // LoadCheck has to run before the slider is looked up, since it loads the scene that holds
    // both. Members are initialised in the order of their declaration, so `check` must stay
    // declared above `slider`.
    VerificationCodeTest() : check(LoadCheck()), slider(Get<Orvane::SliderEx>("Slider")) {
        check.OnVerificationEnd.Connect(listener, [this](bool success) { releases.push_back(success); });
    }

    VerificationCodeSystem& LoadCheck() {
        Orvane::RegisterPresentationTypes();
        Orvane::RegisterRepairTypes();
        // The tests compare the info line with English text.
        Orvane::Framework::LocalizationKit::SwitchLanguage("en");
        Load(R"({"name": "Check", "active": false, "components": {"UiRect": {"size": [400, 200]},
            "VerificationCodeSystem": {"background": "Strip", "target": "Strip/Piece", "slot": "Strip/Slot", "slider": "Slider",
              "infoText": "Info"}},
          "children": [
            {"name": "Strip", "components": {"UiRect": {"size": [400, 40]}, "Image": {}}, "children": [
              {"name": "Slot", "components": {"UiRect": {"size": [40, 40]}, "Image": {}}},
              {"name": "Piece", "components": {"UiRect": {"size": [40, 40]}, "Image": {}}}]},
            {"name": "Slider", "components": {"UiRect": {"size": [400, 20]}, "Image": {}, "SliderEx": {"m_HandleRect": "Handle"}},
              "children": [{"name": "Handle", "components": {"UiRect": {"size": [30, 0]}}}]},
            {"name": "Info", "components": {"UiRect": {"size": [400, 40]}, "Text": {}}}]})");
        return Get<VerificationCodeSystem>("Check");
    }

    static float X(std::string_view name) { return Get<Engine::UiRect>(name).AnchoredX(); }
    // The centre of a 40-wide piece travels from 20 to 380 on the 400-wide strip: 0 gives 20, 0.25
    // gives 110 and 1 gives 380.
    static float XOf(float value) { return kPieceWidth / 2 + (kStripWidth - kPieceWidth) * value; }
    static std::string Info() { return Get<Engine::Text>("Info").GetText(); }
    // Moving the slider alone only moves the piece; the verdict comes with the end of the drag, so
    // the value is set first and the signal sent after it.
    void Release(float value) {
        slider.SetValue(value);
        slider.onEndDrag().Emit(value);
    }

    // After the scene has loaded.
    VerificationCodeSystem& check;
    Orvane::SliderEx& slider;
    std::vector<bool> releases;
};

TEST_F(VerificationCodeTest, TheSlotLiesWithinItsRangeAndThePieceFollowsTheSlider) {
    // The slot is drawn anew at each opening, so many openings are tried against the range.
    for (int opening = 0; opening < 50; ++opening) {
        check.StartVerification();
        ASSERT_GE(check.SlotValue(), VerificationCodeSystem::kSlotMin);
        ASSERT_LE(check.SlotValue(), VerificationCodeSystem::kSlotMax);
        ASSERT_FLOAT_EQ(X("Slot"), XOf(check.SlotValue()));
    }
    EXPECT_TRUE(Object("Check").IsActiveSelf());
    EXPECT_EQ(Info(), "Drag the piece into its place");
    EXPECT_FLOAT_EQ(X("Piece"), XOf(0));
    slider.SetValue(0.25f);
    EXPECT_FLOAT_EQ(X("Piece"), XOf(0.25f));
    EXPECT_TRUE(releases.empty());
}

TEST_F(VerificationCodeTest, AGoodReleaseHidesTheCheckOnceAndABadOneOffersANewSlot) {
    check.StartVerification();
    check.StartVerification(); // Still one pair of listeners.
    // Just too far off: 0.031 fails here and 0.029 passes below, which pins the tolerance between
    // the two.
    Release(check.SlotValue() + 0.031f);
    EXPECT_EQ(releases, std::vector<bool>{false});
    EXPECT_EQ(Info(), "Failed");
    slider.SetValue(0.5f);
    EXPECT_FLOAT_EQ(X("Piece"), XOf(check.SlotValue() + 0.031f)); // No longer listening.
    // The failure stays on show for a while; then the check starts over with the slider back at 0.
    RunSeconds(1.1);
    EXPECT_EQ(Info(), "Drag the piece into its place");
    EXPECT_EQ(slider.Value(), 0);

    Release(check.SlotValue() - 0.029f);
    EXPECT_EQ(releases, (std::vector<bool>{false, true}));
    EXPECT_EQ(Info(), "Passed");
    RunSeconds(0.6);
    EXPECT_FALSE(Object("Check").IsActiveSelf());
}

TEST_F(VerificationCodeTest, ALateHideOrReopenLeavesANewerCheckAlone) {
    check.StartVerification();
    Release(check.SlotValue());
    check.StartVerification();
    // Long enough for the hide that the good release had set going; it must not close the check
    // opened since.
    RunSeconds(0.6);
    EXPECT_TRUE(Object("Check").IsActiveSelf());

    Release(check.SlotValue() + 0.2f);
    check.Hide();
    // Time enough for the new slot that follows a bad release; after Hide it must not bring the
    // check back.
    RunSeconds(1.1);
    EXPECT_FALSE(Object("Check").IsActiveSelf());
}

} // namespace
} // namespace Testing
