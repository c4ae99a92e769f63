/*
 * Drives the pop-up panels with simulated keys, clicks and frames, and checks that the game's
 * pause keeps step with them. The fixture plays an empty scene for each test; the tests then ask
 * the UIManager which panels are open and compare that with the time scale and the pause flag in
 * the game's state. Opening and closing take time, so the clock is run on before a settled state
 * is judged. The last tests turn to pointer regions, the interface camera and panels that the
 * manager does not know.
 */
#include "engine/scene/Scenes.h"
#include "game/panels/ChapterPanel.h"
#include "game/panels/MainPanel.h"
#include "game/panels/RecordPanel.h"
#include "game/panels/SettingPanel.h"
#include "game/panels/UIManager.h"
#include "presentation/camera/CameraKit.h"
#include "support/game/GameTest.h"

#include <random>

namespace Orvane::UI {
namespace {

using Engine::Key;

class PanelStackTest : public Testing::GameTest {
protected:
    PanelStackTest() { Play(kEmptyScene, "node Start\n    do fade_out 0\n"); }

    static UIManager& Ui() { return *UIManager::Instance(); }
    template <class T>
    static bool IsOpen() {
        // The result is dereferenced unchecked, so T must be a panel the manager knows; for an
        // unknown one GetPanel gives nothing, as StrayPanel shows below.
        return Ui().GetPanel<T>()->IsOpen();
    }
    static bool IsPaused() { return Time::Scale() == 0 && Game().state.isInPause; }
};

TEST_F(PanelStackTest, APopUpPausesOnceItIsOpenAndIsDeafWhileItCloses) {
    Tap(Key::Escape);
    EXPECT_TRUE(IsOpen<SettingPanel>());
    EXPECT_FALSE(IsPaused());
    RunSeconds(0.45);
    EXPECT_TRUE(IsPaused());

    Tap(Key::Escape);
    EXPECT_FALSE(IsPaused());
    // This press falls within the closing and must be ignored: the panel still counts as open
    // here, and is gone 0.45 seconds later.
    Tap(Key::Escape);
    EXPECT_TRUE(IsOpen<SettingPanel>());
    RunSeconds(0.45);
    EXPECT_FALSE(IsOpen<SettingPanel>());
    EXPECT_FALSE(IsPaused());
}

TEST_F(PanelStackTest, HidingTheLowerOfTwoLeavesTheUpperOnTheStackAndTheGamePaused) {
    Ui().ShowPanel<RecordPanel>();
    RunSeconds(1);
    int calls = 0;
    for (int attempt = 0; attempt < 2; ++attempt)
        Ui().ShowPanel<SettingPanel>([&](SettingPanel&) { ++calls; });
    // The second request comes while the panel is already shown, so its callback is not run.
    EXPECT_EQ(calls, 1);

    Ui().HidePanel<RecordPanel>();
    EXPECT_TRUE(IsPaused());
    RunSeconds(1);
    EXPECT_FALSE(IsOpen<RecordPanel>());
    EXPECT_TRUE(IsPaused());

    Tap(Key::Escape);
    RunSeconds(1);
    EXPECT_FALSE(IsOpen<SettingPanel>());
    EXPECT_FALSE(IsPaused());
}

TEST_F(PanelStackTest, NoOrderOfClicksAndKeysPartsThePauseFromThePanels) {
    const std::array buttons{"Top Bar/Setting",  "Top Bar/Record", "Quick Forward",
                             "Auto Skip",        "Buttons/Back",   "Window/Close",
                             "Buttons/To Title", "Tabs/Start",     "Tabs/Load Save File"};
    // The fixed seed gives the same sequence on every run, so a round named in a failure can be
    // played again.
    std::mt19937 random(1);
    for (int round = 0; round < 150; ++round) {
        for (int action = 0; action < 5; ++action) {
            // Nine buttons and four extra values make 13 choices: 0 to 8 click a button if the
            // scene has it, 9 taps C, and 10 to 12 tap Escape.
            const std::size_t choice = random() % (buttons.size() + 4);
            if (choice >= buttons.size())
                Tap(choice == buttons.size() ? Key::C : Key::Escape);
            else if (const Ref<SceneObject> button = Engine::Scenes::Find(buttons.at(choice)))
                Click(button->Transform().Position());
            // Evaluated from left to right, this is 0, 13 or 26 frames, so actions also land in
            // the middle of a transition.
            RunFrames(static_cast<int>(random() % 3 * 13));
        }
        // The pause lags behind the panels while they move, so the two are compared only after
        // everything has come to rest.
        RunSeconds(0.5);
        ASSERT_EQ(Time::Scale() == 0, IsOpen<SettingPanel>() || IsOpen<RecordPanel>()) << "in round " << round;
        ASSERT_EQ(Time::Scale() == 0, Game().state.isInPause) << "in round " << round;
    }
}

TEST_F(PanelStackTest, OneFrameCanCloseTheNewestPopUpAndToggleTheBar) {
    Ui().ShowPanel<ChapterPanel>();
    RunSeconds(0.5);
    // Both keys go down before the next frame runs, so that one frame has to handle them together.
    Press(Key::Escape);
    Press(Key::C);
    RunFrames();
    Release(Key::Escape);
    Release(Key::C);
    RunSeconds(0.5);
    EXPECT_FALSE(IsOpen<ChapterPanel>());
    EXPECT_FALSE(IsOpen<SettingPanel>());
    EXPECT_FALSE(IsOpen<MainPanel>());

    Tap(Key::C);
    EXPECT_TRUE(IsOpen<MainPanel>());
    Tap(Key::Escape);
    EXPECT_TRUE(IsOpen<SettingPanel>());
}

TEST_F(PanelStackTest, ARegionIsATaggedElementOfTheInterfaceUnderThePointer) {
    MovePointer(Vec2(Named("Top Bar/Record").Transform().Position()));
    RunFrames();
    EXPECT_TRUE(Ui().IsOverRegion("MainUI"));
    EXPECT_FALSE(Ui().IsOverRegion("Other"));
    EXPECT_FALSE(Ui().IsOverRegion(""));
    MovePointer({960, 540});
    RunFrames();
    EXPECT_FALSE(Ui().IsOverRegion("MainUI"));
}

TEST_F(PanelStackTest, TheInterfaceCameraIsKnownToTheCameraKitAndLiesOverTheWorld) {
    using Framework::CameraKit;
    ASSERT_TRUE(CameraKit::UICamera());
    EXPECT_EQ(CameraKit::UICamera(), Ui().UICamera());
    EXPECT_THAT(CameraKit::Instance()->GetCurrentCamera()->Object().Get<Engine::CameraStack>()->overlays,
                testing::Contains(Ui().UICamera()));
    // The result is the offset from the point 960, 540, with the depth dropped: 1000 - 960 = 40
    // and 500 - 540 = -40.
    EXPECT_EQ(UIManager::GetDialogUIPos({1000, 500, 7}), Vec3(40, -40, 0));
    Ui().SetResolution({1280, 720});
    EXPECT_EQ(Ui().Resolution(), Vec2(1280, 720));
}

class StrayPanel : public PlainPanel {};

TEST_F(PanelStackTest, APanelThatIsNotUnderTheCanvasIsOnlyLogged) {
    Ui().ShowPanel<StrayPanel>();
    Ui().HidePanel<StrayPanel>();
    auto& twin = SceneObject::Create("Twin").Add<PlainPanel>();
    Ui().HidePanel(twin);
    // One entry comes from showing and one from hiding.
    EXPECT_EQ(log.Take("StrayPanel 未注册"), 2);
    EXPECT_EQ(log.Take("panel Orvane.UI.PlainPanel 未注册"), 1);
    EXPECT_TRUE(twin.IsOpen());

    EXPECT_FALSE(Ui().GetPanel<StrayPanel>());
    EXPECT_EQ(log.Take("没有找到Orvane.UI."), 1);
}

} // namespace
} // namespace Orvane::UI
