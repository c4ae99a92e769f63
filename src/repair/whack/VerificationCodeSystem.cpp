/*
 * Opens a slider puzzle, lets the piece follow the slider and judges the release.
 * StartVerification places the slot and connects the slider; Release reports the result,
 * disconnects it and plans either Hide or a new start. Both of those raise a shared opening count,
 * which makes an action planned earlier lapse.
 */
#include "repair/whack/VerificationCodeSystem.h"

#include "framework/actions/ActionKit.h"
#include "game/audio/AudioManager.h"
#include "presentation/localization/LocalizationKit.h"

#include <cmath>

namespace Orvane::FixSystem {
namespace {

using Framework::LocalizationKit::UiText;

constexpr float kHideSeconds = 0.5f;
constexpr float kRetrySeconds = 1;

float Width(Engine::Image& image) {
    return image.GetRect().LocalRect().Size().x;
}

} // namespace

void VerificationCodeSystem::StartVerification() {
    ++_opening;
    infoText->SetText(UiText("whack.verify.prompt"));
    Object().SetActive(true);
    _normalizePosX = _random.Range(kSlotMin, kSlotMax);
    const float pieceWidth = Width(*target);
    // The same formula as PieceX, so equal slider values overlap: with a strip of 300, a piece of
    // 50 and a slot value of 0.6, both centres lie at 25 + 0.6 * 250 = 175.
    slot->GetRect().SetAnchoredX(pieceWidth * 0.5f + _normalizePosX * (Width(*background) - pieceWidth));
    target->GetRect().SetAnchoredX(PieceX(0));
    slider->SetValueWithoutNotify(0);
    // The check may be started while still open; without disconnecting first, one release would be
    // judged twice.
    slider->onValueChanged().Disconnect(*this);
    slider->onEndDrag().Disconnect(*this);
    slider->onValueChanged().Connect(*this, &VerificationCodeSystem::FollowSlider);
    slider->onEndDrag().Connect(*this, &VerificationCodeSystem::Release);
}

void VerificationCodeSystem::Hide() {
    ++_opening;
    slider->onValueChanged().Disconnect(*this);
    slider->onEndDrag().Disconnect(*this);
    Object().SetActive(false);
}

float VerificationCodeSystem::PieceX(float value) const {
    const float pieceWidth = Width(*target);
    return pieceWidth * 0.5f + (Width(*background) - pieceWidth) * value;
}

void VerificationCodeSystem::FollowSlider(float value) {
    target->GetRect().SetAnchoredX(PieceX(value));
}

void VerificationCodeSystem::Release(float value) {
    // A drag that a panel or the window took away is no answer: the piece is back at its start, and the check waits.
    if (slider->WasDragInterrupted())
        return;
    // For a slot at 0.6, a release at 0.62 passes and one at 0.64 fails.
    const bool success = std::abs(value - _normalizePosX) < kTolerance;
    OnVerificationEnd.Emit(success);
    // From here the piece stays where it was dropped, and a further drag is not judged until the
    // next start.
    slider->onValueChanged().Disconnect(*this);
    slider->onEndDrag().Disconnect(*this);
    infoText->SetText(UiText(success ? "whack.verify.success" : "whack.verify.failure"));
    Kit::PlaySfxIfAudio(success ? "event:/Whack/check_pass" : "event:/Whack/check_fail");
    if (success)
        Later(kHideSeconds, &VerificationCodeSystem::Hide);
    else
        Later(kRetrySeconds, &VerificationCodeSystem::StartVerification);
}

void VerificationCodeSystem::Later(float seconds, void (VerificationCodeSystem::*action)()) {
    // The count is copied when the delay is planned: if that was 3 and Hide has since made it 4,
    // the action does nothing.
    Kit::ActionKit::Delay(seconds, [this, action, opening = _opening] {
        if (opening == _opening)
            (this->*action)();
    })->Start(this);
}

} // namespace Orvane::FixSystem
