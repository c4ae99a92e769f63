/*
 * Runs the real frame loop with a minimised window and checks which frames are drawn.
 */
#include "engine/core/Application.h"

#include "engine/core/FrameLoop.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using ApplicationTest = Testing::EngineTest;

TEST_F(ApplicationTest, AMinimisedGameGoesOnButDrawsNothing) {
    window.SetMinimized(true);
    int frames = 0;
    std::vector<int> drawn;
    const Tracked owner;
    FrameLoop::On(Phase::Frame).Connect(owner, [&] {
        // The Frame phase comes before Draw, so the frame that restores the window is already
        // drawn, and the one that quits is still drawn to its end.
        if (++frames == 3)
            window.SetMinimized(false);
        if (frames == 4)
            Application::Current().Quit();
    });
    FrameLoop::On(Phase::Draw).Connect(owner, [&] { drawn.push_back(frames); });
    Application::Current().Run();
    EXPECT_THAT(drawn, testing::ElementsAre(3, 4));
}

} // namespace
} // namespace Engine
