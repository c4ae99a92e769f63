/*
 * Runs the printing show as one chain of awaited slides, pauses and fades, with a black panel up
 * from start to end. Each tape leaves its picture as it found it, so the same objects serve for
 * the next one.
 */
#include "repair/printer/PunchTapeSystem.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/RepairRegistry.h"
#include "game/audio/AudioManager.h"

namespace Orvane {
namespace {

using Engine::UiRect;

// Anchored x positions.
constexpr float kMachineIn = -1252;
constexpr float kMachineOut = -1428.186f;
constexpr float kTapeOut = 796;

Engine::Tween Slide(UiRect& rect, float x, float duration) {
    return Engine::Tweens::To(rect, &UiRect::AnchoredX, &UiRect::SetAnchoredX, x, duration);
}

} // namespace

void PunchTapeSystem::OnWake() {
    FixSystem::SystemDic().Register<PunchTapeSystem>(this);
}

void PunchTapeSystem::OnDestroy() {
    FixSystem::SystemDic().Unregister<PunchTapeSystem>();
}

Routine PunchTapeSystem::PrintPunchTapes(int tapeCount) {
    blackPanel->SetActive(true);
    // A count of 0 or less prints nothing, but the machine still slides out for 1 s. Two tapes
    // take 2 * 2.7 + 1 = 6.4 s.
    for (; tapeCount > 0; --tapeCount)
        co_await PrintOneTape();
    co_await Slide(*punchTapeMachine, kMachineOut, 1);
    blackPanel->SetActive(false);
}

Routine PunchTapeSystem::PrintOneTape() {
    const auto picture = punchTape->Object().Get<Engine::Image>();
    const Vec2 restPosition = punchTape->AnchoredPosition();
    const Color restColor = picture->color;

    Kit::AudioManager::Instance()->PlaySfx("event:/Scriptal/typing");
    // From the second tape on the machine is already in, so this slide only takes up its time.
    co_await Slide(*punchTapeMachine, kMachineIn, 0.7f);
    co_await Seconds(0.3f);
    co_await Slide(*punchTape, kTapeOut, 0.6f);
    co_await Seconds(0.7f);
    co_await Engine::Tweens::Fade(*picture, 0, 0.4f);

    // The tape is now far out and transparent; without this reset the next one would start there,
    // unseen.
    punchTape->SetAnchoredPosition(restPosition);
    picture->color = restColor;
}

} // namespace Orvane
