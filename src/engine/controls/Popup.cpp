/*
 * Show and Hide only set the direction; OnFrame moves `_presence` between 0 and 1, and
 * ShowPresence turns it into opacity and window scale.
 */
#include "engine/controls/Popup.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {
namespace {

constexpr float kSmallestScale = 0.92f;

} // namespace

void Popup::SetTitle(std::string text) {
    if (title)
        title->SetText(std::move(text));
}

void Popup::SetDescription(std::string text) {
    if (description)
        description->SetText(std::move(text));
}

void Popup::Show() {
    // Showing it again during the fade-out goes on from the present opacity.
    if (!Object().IsActiveSelf())
        _presence = 0;
    _isShown = true;
    Object().SetActive(true);
    ShowPresence();
}

void Popup::Hide() {
    _isShown = false;
}

void Popup::OnFrame() {
    // A duration of 0 or less completes the fade in one frame.
    const float step = fadeDuration > 0 ? Time::UnscaledDelta() / fadeDuration : 1;
    _presence = Clamp01(_presence + (_isShown ? step : -step));
    ShowPresence();
    if (!_isShown && _presence == 0)
        Object().SetActive(false);
}

void Popup::ShowPresence() {
    const Ref<CanvasGroup> group = Object().Get<CanvasGroup>();
    // Fast at first, then slowing: a presence of 0.5 gives 0.75.
    const float eased = _presence * (2 - _presence);
    (group ? *group : Object().Add<CanvasGroup>()).alpha = eased;
    if (window)
        window->Transform().SetLocalScale(Vec2(Lerp(kSmallestScale, 1.0f, eased)));
}

} // namespace Engine
