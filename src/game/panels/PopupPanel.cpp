#include "game/panels/PopupPanel.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRouter.h"
#include "framework/actions/ActionKit.h"
#include "framework/utility/ConstRef.h"
#include "game/loop/GameManager.h"
#include "game/panels/UIManager.h"

#include <algorithm>

namespace Orvane::UI {
namespace {

constexpr float kBackdropFadeIn = 0.4f;
constexpr float kBackdropFadeOut = 0.2f;

} // namespace

void PopupPanel::Show() {
    // What the player held under the panel is let go of where it was, as if the window had lost the focus.
    Service<Engine::PointerRouter>().Interrupt();
    _isClosing = false;
    Object().SetActive(true);
    Backdrop().CrossFadeAlpha(0, 0);
    Backdrop().Object().SetActive(true);
    Animate("Open", 1, kBackdropFadeIn, &PopupPanel::FinishOpening);
    OnOpening();
}

void PopupPanel::Hide() {
    if (std::exchange(_isClosing, true))
        return;
    if (PausesGame())
        ResumeGameIfLast();
    Animate("Close", 0, kBackdropFadeOut, &PopupPanel::FinishClosing);
    OnClosing();
}

void PopupPanel::ResumeGameIfLast() const {
    const auto panels = UIManager::Instance()->Canvas()->Object().GetAllInChildren<PopupPanel>();
    if (std::ranges::none_of(panels, [](const Ref<PopupPanel>& panel) { return panel->WantsPause(); }))
        GameManager::Instance()->ContinueGame();
}

void PopupPanel::Animate(std::string_view state, float backdropAlpha, float fadeDuration, void (PopupPanel::*then)()) {
    // A panel must go on moving while another holds the game paused. One that is closing cannot know that none will.
    const bool ignoresScale = _isClosing || Time::Scale() == 0;
    Backdrop().CrossFadeAlpha(backdropAlpha, fadeDuration,
                              ignoresScale ? Engine::TimeBase::Unscaled : Engine::TimeBase::Scaled);
    animator->Play(state);

    if (_delayedStep)
        _delayedStep->Deinit();
    _delayedStep =
        Kit::ActionKit::Delay(Utility::ConstRef::kPanelDelayDuration, std::bind_front(then, this))->Start(this);
    if (ignoresScale)
        _delayedStep->IgnoreTimeScale();
}

void PopupPanel::FinishOpening() {
    if (PausesGame())
        GameManager::Instance()->PauseGame();
    OnOpened();
}

void PopupPanel::FinishClosing() {
    OnClosed();
    Backdrop().Object().SetActive(false);
    Object().SetActive(false);
}

} // namespace Orvane::UI
