/*
 * Fills a progress dialog from 0 to 100 while its strip of text rolls alongside. The bar's tween
 * alone decides when the routine goes on; the strip's tweens run beside it and are not awaited.
 */
#include "game/panels/ProgressWindow.h"

#include "engine/controls/ProgressDialog.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "presentation/localization/LocalizationKit.h"

namespace Orvane::UI {
namespace {

using Engine::UiRect;
namespace Tweens = Engine::Tweens;

constexpr float kRewindDuration = 0.1f;

void RollStrip(const Engine::ProgressDialog& window, float height, float duration) {
    const Ref<SceneObject> strip = window.Object().Find("View/mask/moveText");
    // The strip is optional: a window without it still fills its bar.
    if (!strip)
        return;
    Tweens::To(*strip->Get<UiRect>(), &UiRect::AnchoredY, &UiRect::SetAnchoredY, height, duration)
        .WithEase(Engine::Ease::Linear);
}

} // namespace

Routine RunProgressWindow(Ref<Engine::ProgressDialog> window, std::string title, std::string description,
                          float duration, StripTravel travel) {
    Kit::AudioManager::Instance()->PlaySfx(kWindowSound);
    window->SetTitle(Framework::LocalizationKit::LocalizeParam(title));
    window->SetDescription(Framework::LocalizationKit::LocalizeParam(description));
    // Reset before the window shows, since the last run left the bar at 100 and the tween below
    // starts from the current value.
    window->SetProgress(0);
    window->Show();
    RollStrip(*window, travel.end, duration);
    // The tween rather than its value is awaited, so that a scene load, which kills it, strands nobody.
    co_await Tweens::To(*window, &Engine::ProgressDialog::Progress, &Engine::ProgressDialog::SetProgress, 100,
                        duration);
    window->Hide();
    // Rewound once the window is hidden, ready for the next run. With a rest of 1326 and an end of
    // 0, it goes from 0 back to 1326 in 0.1 seconds.
    RollStrip(*window, travel.rest, kRewindDuration);
}

} // namespace Orvane::UI
