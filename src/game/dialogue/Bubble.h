// One speech bubble, made from the bubble template and set up anew for each slot it serves. Each line begins at the
// slot; a bubble that would cover a marked part of the view (BubbleKeepClear) stands aside for as long as it shows.
#pragma once

#include "game/dialogue/BubbleSlotData.h"
#include "game/dialogue/ScreenPlacement.h"
#include "game/dialogue/TypedBubble.h"

namespace Engine {
class Image;
class LayoutElement;
class LayoutGroup;
class Text;
class UiRect;
} // namespace Engine

namespace Orvane {

class Bubble : public TypedBubble {
public:
    /// The slot must have a style.
    void LoadConfig(const BubbleSlotData& data);
    /// Hides it and gives it back.
    void Dispose();

    ActorRole Role() const override { return _role; }
    int Idx() const override { return _idx; }
    void ShowActorName(const Kit::CharacterVo& characterVo) override;

    Signal<Ref<Bubble>> OnDisposed; ///< Raised once, and then emptied.

private:
    void OnFrame() override { KeepClear(); }

    void FindParts();
    /// Moves it off the marked parts of the view that it covers, if it can, and back to its slot once it may. Works it
    /// out again only when the parts, the bubble or the screen have changed since it last did.
    void KeepClear();
    void MoveTo(Vec3 screenPosition);
    void ApplyStyle(const BubbleStyle& style, Utility::PivotType pivotType) const;
    void AdjustLayout(const std::string& line) override;

    Ref<Engine::Typewriter> _typewriter;
    Ref<Engine::Text> _actorName;
    Ref<Engine::Text> _lineText;
    Ref<Engine::LayoutElement> _layoutElement;
    Ref<Engine::LayoutGroup> _layoutGroup;
    Ref<Engine::Image> _bubbleImage;
    Ref<Engine::UiRect> _rect;
    ActorRole _role{};
    int _idx = 0;
    float _maxWidth = 0;
    float _minWidth = 0;
    Vec3 _slotPosition{0};   ///< On the screen.
    Vec3 _screenPosition{0}; ///< Where it stands now: at the slot, or moved aside.
    ScreenPlacement _placement;
    /// What it last kept clear of: the parts as the count of their measurings says, on a screen of that size.
    std::optional<std::pair<std::uint64_t, Vec2>> _clearedOf;
};

} // namespace Orvane
