// What the speech bubbles and the centre bubble share: a typewriter that keeps to the player's text speed.
#pragma once

#include "game/dialogue/IBubble.h"

namespace Engine {
class Typewriter;
}

namespace Orvane {

class TypedBubble : public Component, public IBubble {
public:
    Signal<>& OnLineShown() final { return _lineShown; }
    void ShowLine(const std::string& line) final;
    bool SkipLine() final;
    void Hide() final;

protected:
    /// Listens to the typewriter, after any listeners it has, and gives it the stored text speed.
    void Attach(Ref<Engine::Typewriter> typewriter);

private:
    virtual void AdjustLayout(const std::string& /*line*/) {}
    void RaiseLineShown();
    void ApplyTextSpeed(const std::string& setting);

    Ref<Engine::Typewriter> _typewriter;
    Signal<> _lineShown;
};

} // namespace Orvane
