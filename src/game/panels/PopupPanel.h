// What the closeable panels share: a backdrop that fades, an animator with the states "Open" and "Close", and a step
// that follows each of them after a delay. A panel that is closing still counts as open, until its object deactivates.
#pragma once

#include "framework/actions/IActionController.h"
#include "game/panels/IUIPanel.h"

namespace Engine {
class Animator;
class Image;
} // namespace Engine

namespace Orvane::UI {

class PopupPanel : public Component, public IUIPanel {
public:
    Ref<Engine::Animator> animator;

    void Show() final;
    void Hide() final;
    bool IsOpen() const final { return Object().IsActiveSelf(); }
    bool IsCloseable() const final { return true; }

protected:
    /// From the start of its closing until it has closed.
    bool IsClosing() const { return _isClosing; }
    virtual Engine::Image& Backdrop() const = 0;
    /// Whether the game stands still from the end of the opening to the start of the closing.
    virtual bool PausesGame() const = 0;

    virtual void OnOpening() {}
    /// Left out if the panel was closed before it had finished opening.
    virtual void OnOpened() {}
    virtual void OnClosing() {}
    virtual void OnClosed() {}

private:
    bool WantsPause() const { return PausesGame() && IsOpen() && !_isClosing; }
    void ResumeGameIfLast() const;
    /// Replaces the step that was waiting, if any.
    void Animate(std::string_view state, float backdropAlpha, float fadeDuration, void (PopupPanel::*then)());
    void FinishOpening();
    void FinishClosing();

    Kit::ControllerPtr _delayedStep;
    bool _isClosing = false;

    REFLECT(PopupPanel, (), animator);
};

} // namespace Orvane::UI
