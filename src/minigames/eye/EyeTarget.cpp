/*
 * Turns the looks of a target into parameters of its layers' materials, either set at once or
 * tweened. Waking takes the materials, so it must run before any look is set. The tweening methods
 * start their tweens and return, which leaves it to the caller to wait for the duration it passed
 * in.
 */
#include "minigames/eye/EyeTarget.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/dialogue/BubbleKeepClear.h"
#include "presentation/localization/LocalizationKit.h"

namespace Orvane {
namespace {

namespace Tweens = Engine::Tweens;
using Engine::Ease;
using Engine::Looping;

} // namespace

void EyeTarget::OnWake() {
    // Each target takes its own instance, so changing its parameters leaves other targets alone.
    // The dissolve can be set only once the front's instance is there.
    forwardMaterial = Object().Get<Engine::SpriteRenderer>()->OwnMaterial();
    SetToMinBurnRadius();
    backMaterial = backSpriteRenderer->OwnMaterial();
    wrongColorMaterial = wrongColorSpriteRenderer->OwnMaterial();
}

const Engine::Transform& EyeTarget::FocusPoint() const {
    return targetTransform ? targetTransform->Transform() : Transform();
}

Engine::Material& EyeTarget::LayerMaterial(bool isForwardMaterial) const {
    return isForwardMaterial ? *forwardMaterial : *backMaterial;
}

std::string EyeTarget::DisplayName() const {
    return displayName.empty() ? Object().Name() : Framework::LocalizationKit::LocalizeParam(displayName);
}

// The mark is made on the first focus, and only switched after, so that the unfocused targets cost the bubbles nothing.
void EyeTarget::SetKeptClear(bool isKeptClear) {
    Ref<BubbleKeepClear> mark = Object().Get<BubbleKeepClear>();
    if (!mark && isKeptClear)
        mark = Object().Add<BubbleKeepClear>();
    if (mark)
        mark->SetEnabled(isKeptClear);
}

void EyeTarget::Init() {
    SetToMinBurnRadius();
    // The false means the back layer; the front's blur keeps the value it had.
    SetToMaxBlur(false);
    SetToNoWrongColor();
    SetNoImage();
}

void EyeTarget::SetNoImage() {
    // Only the alpha changes, so the picture keeps its tint for a later ImageIn.
    imageSpriteRender->color.a = 0;
}

void EyeTarget::ColorBack() {
    SetToMaxBurnRadius();
    SetToNoWrongColor();
    SetToMinBlur();
}

// Leaves the layer of wrong colours as it is, whereas ColorBack also hides it.
void EyeTarget::ColorLost() {
    SetToMinBurnRadius();
    SetToMaxBlur();
}

Engine::Tween EyeTarget::FadeImage(float alpha, float duration) {
    return Tweens::Fade(*imageSpriteRender, alpha, duration);
}

// The distortion goes up and back within the duration, so it ends where it began.
void EyeTarget::ColorIn(float duration) {
    Tweens::Parameter(*this, forwardMaterial, kDissolve, burnRadiusMax, duration).WithEase(Ease::InOutSine);
    Tweens::Parameter(*this, forwardMaterial, kBlur, 0, duration).WithEase(Ease::InOutSine);
    // Two legs of half the duration each: with 1 s, the distortion reaches 1 at 0.5 s and is back
    // at 1 s.
    Tweens::Parameter(*this, forwardMaterial, kDistort, 1, duration / 2)
        .WithEase(Ease::InOutSine)
        .Loop(2, Looping::PingPong);
}

void EyeTarget::FadeOut(float duration) {
    // Ends on the values that ColorLost sets at once: the smallest dissolve and a front blur of 1.
    Tweens::Parameter(*this, forwardMaterial, kDissolve, burnRadiusMin, duration);
    Tweens::Parameter(*this, forwardMaterial, kBlur, 1, duration).WithEase(Ease::InSine);
    Tweens::Parameter(*this, forwardMaterial, kDistort, 1, duration / 2)
        .WithEase(Ease::InSine)
        .Loop(2, Looping::PingPong);
}

void EyeTarget::TweenWrongColor(float alpha, float duration) {
    Tweens::Parameter(*this, wrongColorMaterial, kAlpha, alpha, duration).WithEase(Ease::InOutSine);
}

void EyeTarget::TweenBlur(float blur, float duration, bool isForwardMaterial) {
    const auto audio = Kit::AudioManager::Instance();
    // The second argument is the same name that StopSfx is given below, when the blur is done.
    audio->PlaySfx(kVisualTurnSound, kVisualTurnSound);
    const auto& material = isForwardMaterial ? forwardMaterial : backMaterial;
    Tweens::Parameter(*this, material, kBlur, blur, duration).WithEase(Ease::InOutSine).WhenCompleted(*this, [] {
        // The manager is asked for again instead of being captured, since it may be gone by the
        // time the tween completes.
        if (const auto sounds = Kit::AudioManager::Instance())
            sounds->StopSfx(kVisualTurnSound);
    });
}

} // namespace Orvane
