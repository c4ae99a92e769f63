/*
 * Runs one mole's light from lighting to its end, on a shared picture material, screen text and
 * bar. LightOn starts a count-down tween whose steps reach ShowPercentage; a plug leads to
 * HitMole, the tween's completion to RunOut, and both report through EndLight. LightOff then goes
 * back to the waiting look or to a blank screen, as the flag set by StartFlicker and StopFlicker
 * says.
 */
#include "repair/whack/MoleModule.h"

#include "engine/core/Format.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "framework/actions/ActionKit.h"
#include "game/audio/AudioManager.h"
#include "presentation/localization/LocalizationKit.h"

namespace Orvane::FixSystem {
namespace {

using Framework::LocalizationKit::UiText;

constexpr Color kLitRed{1, 0, 0, 1};
constexpr Color kHitGreen{0.404f, 0.761f, 0.227f, 1}; // #67C23A
constexpr Color kHitBarGreen{0, 1, 0, 1};
constexpr float kHitFeedbackSeconds = 0.7f;

} // namespace

void MoleModule::InitReference() {
    // Its own material before the module keeps it as the plain one, so that a highlight gives the glow back.
    const Ref<SceneObject> picture = Object().Find(kPictureObjName);
    if (!targetSpriteRenderer && picture)
        targetSpriteRenderer = picture->Get<Engine::SpriteRenderer>();
    if (targetSpriteRenderer)
        _pictureMaterial = targetSpriteRenderer->OwnMaterial();
    BodyModule::InitReference();
    // A child that is not found leaves its reference empty; the methods below check for that, so
    // the mole still plays without a screen or bar.
    if (const Ref<SceneObject> screen = Object().Find("Screen Text"))
        _screenText = screen->Get<Engine::Text>();
    if (const Ref<SceneObject> bar = Object().Find("Process Bar"))
        _progressBar = bar->Get<Engine::SpriteRenderer>();
}

void MoleModule::PlugIn() {
    if (!isInMoleGame)
        BodyModule::PlugIn();
    else if (isLightOn)
        HitMole();
}

void MoleModule::StartFlicker() {
    _isFlickering = true;
    if (_screenText)
        _screenText->SetText(UiText("whack.checking"));
    if (_pictureMaterial)
        _pictureMaterial->SetFloat(kGlowParameter, 1);
}

void MoleModule::StopFlicker() {
    _isFlickering = false;
    // The last hit of a game keeps its "Success" for as long as any other; its end clears the screen.
    if (_screenText && !_isShowingHit)
        _screenText->SetText("");
    if (_pictureMaterial)
        _pictureMaterial->SetFloat(kGlowParameter, 0);
}

// StartFlicker comes first because it writes the waiting text, which ShowPercentage(100) then
// replaces with the count-down.
void MoleModule::LightOn(float lightTime) {
    StartFlicker();
    SetOverlay(1, kLitRed);
    SetBarColor(kLitRed);
    if (_progressBar)
        _progressBar->Transform().SetLocalScale(Vec3(1, 1, 1));
    isLightOn = true;
    // An earlier count-down must not live on, or its RunOut would end this new light too early.
    _countDown.Kill();
    _countDown =
        Engine::Tweens::Value<float>(*this, 100, 0, lightTime, [this](float percentage) { ShowPercentage(percentage); })
            .WithEase(Engine::Ease::Linear)
            .WhenCompleted(*this, [this] { RunOut(); });
    ShowPercentage(100);
    Kit::PlaySfxIfAudio("event:/Whack/mole_up");
}

// Called for each tween step: 37.5 shows as "37.5%" and scales the bar to 0.375 of its full width.
void MoleModule::ShowPercentage(float percentage) {
    _percentage = percentage;
    if (_screenText)
        _screenText->SetText(Engine::Format("{0:F1}%", percentage));
    if (_progressBar)
        _progressBar->Transform().SetLocalScale(Vec3(percentage / 100, 1, 1));
}

void MoleModule::HitMole() {
    // Stopped before anything else, so that a hit mole does not also run out and report a second
    // end.
    _countDown.Kill();
    // From here on PlugIn ignores further plugs, so one light counts as one hit at most.
    isLightOn = false;
    const auto feedback = Kit::ActionKit::Sequence();
    // Raised before the hit is reported, so that a StopFlicker within the next 0.7 s leaves the
    // success text standing.
    _isShowingHit = true;
    feedback->Callback([this] {
        SetOverlay(1, kHitGreen);
        SetBarColor(kHitBarGreen);
        if (_screenText)
            _screenText->SetText(UiText("whack.success"));
    });
    feedback->Delay(kHitFeedbackSeconds);
    feedback->Callback([this] {
        _isShowingHit = false;
        // If StopFlicker came during the feedback, this call is what finally blanks the screen.
        LightOff();
    });
    feedback->Start(this);
    Kit::PlaySfxIfAudio("event:/Whack/mole_hit");
    // The hit is reported without waiting for the green feedback, so the listener counts it while
    // the screen still shows it.
    EndLight(true);
}

void MoleModule::RunOut() {
    isLightOn = false;
    LightOff();
    Kit::PlaySfxIfAudio("event:/Whack/mole_miss");
    EndLight(false);
}

void MoleModule::EndLight(bool hit) {
    OnLightMoleEnd.Emit(*this, hit);
    // The batch connects anew for each light; a subscription left over would have an old listener
    // count this mole's later lights too.
    OnLightMoleEnd.Clear();
}

void MoleModule::LightOff() {
    SetOverlay(0, kLitRed);
    SetBarColor(Color::Clear());
    // A feedback that ends after the game does not bring back the waiting look.
    if (_isFlickering)
        StartFlicker();
    else if (_screenText)
        _screenText->SetText("");
}

void MoleModule::SetBarColor(Color color) {
    if (_progressBar)
        _progressBar->color = color;
}

void MoleModule::SetOverlay(float strength, Color color) {
    if (!_pictureMaterial)
        return;
    _pictureMaterial->SetColor(kOverlayColorParameter, color);
    _pictureMaterial->SetFloat(kOverlayParameter, strength);
}

} // namespace Orvane::FixSystem
