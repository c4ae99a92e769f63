/*
 * Fades a cover image in and out and checks its colour, its active flag and the routine that waits
 * for the fade. Every test starts from a clear, inactive image. The later tests cover overlapping
 * fades and fades that are killed before they end.
 */
#include "presentation/fade/FadeKit.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace Orvane::Framework::FadeKit {
namespace {

class FadeKitTest : public Testing::EngineTest {
protected:
    FadeKitTest() {
        image.color = Color::Clear();
        image.Object().SetActive(false);
    }

    static RoutineHandle Start(Routine routine) {
        return Engine::Routines::Start(Engine::Application::Current(), std::move(routine));
    }

    Engine::Image& image = SceneObject::Create("Cover").Add<Engine::Image>();
};

TEST_F(FadeKitTest, InShowsWhiteAndOutHidesTheImage) {
    const RoutineHandle in = Start(FadeInAsync(image, 1));
    EXPECT_TRUE(image.Object().IsActive());
    RunSeconds(0.9);
    EXPECT_TRUE(in.IsRunning());
    RunSeconds(0.2);
    EXPECT_FALSE(in.IsRunning());
    // Green and alpha both reach 1 only if the image is opaque and not black.
    EXPECT_NEAR(image.color.g + image.color.a, 2, 1e-4);

    FadeOut(image, 1);
    RunSeconds(1.1);
    EXPECT_NEAR(image.color.g + image.color.a, 0, 1e-4);
    EXPECT_FALSE(image.Object().IsActive());
}

TEST_F(FadeKitTest, TwoAtOnceAddTheirChanges) {
    FadeIn(image, 1);
    RunSeconds(0.5);
    FadeOut(image, 1);
    RunSeconds(1.1);
    // The fade out starts at 0.75 and takes 0.75 away, while the fade in still adds up to 1, which
    // leaves 0.25.
    EXPECT_NEAR(image.color.a, 0.25, 0.03); // Half-way through, the eased fade in had reached 0.75.
}

TEST_F(FadeKitTest, AKilledFadeOutHidesTheImageOnlyIfItIsAwaited) {
    FadeOut(image, 1);
    // A killed tween never completes, so a hide that hangs on its completion does not happen. The
    // awaited form below goes on once the tween is gone, and hides the image.
    Engine::Tweens::KillAll();
    RunSeconds(1.1);
    EXPECT_TRUE(image.Object().IsActive());

    Start(FadeOutAsync(image, 1));
    Engine::Tweens::KillAll();
    RunFrames();
    EXPECT_FALSE(image.Object().IsActive());
}

} // namespace
} // namespace Orvane::Framework::FadeKit
