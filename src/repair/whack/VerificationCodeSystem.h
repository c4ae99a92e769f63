// The slider check between two batches of a whack-a-mole game: the player drags a picture piece with the slider into
// a slot at a random place along the strip. A good release hides the check, a bad one shows a new slot a second
// later. The scene owns the parts; the check only moves the piece and the slot.
#pragma once

#include "engine/core/Random.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "presentation/widgets/SliderEx.h"

namespace Orvane::FixSystem {

class VerificationCodeSystem : public Component {
public:
    /// Both as slider values.
    static constexpr float kSlotMin = 0.4f;
    static constexpr float kSlotMax = 0.9f;
    static constexpr float kTolerance = 0.03f;

    /// Opens the check with a new slot, or opens it again if it is open.
    void StartVerification();
    /// Closes it at once; what it still meant to do is dropped.
    void Hide();
    /// At the start of each game, so that its slots do not hang on the games before it in the process.
    void RestartChance() { _random.Restart(); }
    float SlotValue() const { return _normalizePosX; }

    Ref<Engine::Image> background; ///< The strip; its width is the range of travel.
    Ref<Engine::Image> target;     ///< The piece that the slider moves.
    Ref<Engine::Image> slot;
    Ref<SliderEx> slider;
    Ref<Engine::Text> infoText;
    /// At each release, with whether it was good.
    Signal<bool> OnVerificationEnd;

private:
    void FollowSlider(float value);
    void Release(float value);
    /// Runs `action` after `seconds`, unless the check has been opened again or hidden by then.
    void Later(float seconds, void (VerificationCodeSystem::*action)());
    float PieceX(float value) const;

    /// The check's own chance, for where its slot lies.
    Engine::Random::Stream _random{"sorter check"};
    float _normalizePosX = 0;
    int _opening = 0; ///< Counts the openings, so that a late action knows whether it is still meant.

    REFLECT(VerificationCodeSystem, (), background, target, slot, slider, infoText);
};

} // namespace Orvane::FixSystem
