/*
 * Opens a timed progress window on the real manager and checks that its routine runs as long as
 * the window is shown.
 */
#include "game/panels/WindowManager.h"

#include "support/game/GameTest.h"

namespace Orvane {
namespace {

using WindowManagerTest = Testing::GameTest;

TEST_F(WindowManagerTest, TheWindowHoldsItsCallerForItsTimeAndThenRewindsItsStrip) {
    Play(kEmptyScene, "node Start\n    stop\n");
    WindowManager& manager = *WindowManager::Instance();
    const Ref<Engine::ProgressDialog> window = manager.progressWindowTemplate;
    const Ref<Engine::UiRect> strip = window->Object().Find("View/mask/moveText")->Get<Engine::UiRect>();
    const RoutineHandle filling = manager.StartRoutine(manager.OpenProgressWindow("Scan", "Wait", 2));

    RunSeconds(1.95);
    EXPECT_TRUE(filling.IsRunning() && window->IsShown());
    // With 0.05 of the 2 seconds left the strip is almost at its end, hence the wide tolerance.
    EXPECT_NEAR(strip->AnchoredY(), 330, 30);
    RunSeconds(0.3);
    EXPECT_FALSE(filling.IsRunning() || window->IsShown());
    EXPECT_NEAR(strip->AnchoredY(), -611, 0.01);

    // A routine stopped midway cannot close its own window, so the return to the title has to.
    manager.StartRoutine(manager.OpenProgressWindow("Scan", "Wait", 60)).Stop();
    ReturnToTitle();
    EXPECT_FALSE(window->IsShown());
}

} // namespace
} // namespace Orvane
