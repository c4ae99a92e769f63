/*
 * Carries out the story's screen effects on images and windows that are children of this panel.
 * OnWake looks those children up, so it has to run before the effects are used. The routines end
 * when their effect is over, which lets a caller await them one after another; FadeInSync,
 * FadeOutSync and ShowWarning start one on this panel and return at once. When the game quits,
 * HideAll clears everything but the screen fade.
 */
#include "game/panels/PlayToolPanel.h"

#include "engine/controls/ModalDialog.h"
#include "engine/controls/ProgressDialog.h"
#include "framework/events/EnumEventSystem.h"
#include "game/audio/AudioManager.h"
#include "game/panels/ProgressWindow.h"
#include "game/panels/UIManager.h"
#include "presentation/fade/FadeKit.h"
#include "presentation/localization/LocalizationKit.h"
#include "presentation/resources/ResourceKit.h"

namespace Orvane::UI {
namespace {

namespace FadeKit = Framework::FadeKit;

constexpr float kPictureFade = 1;
constexpr float kClearingFade = 0.1f;
/// A fade adds its change in steps, and may stop a hair short of opaque.
constexpr float kCoveredAlpha = 0.999f;
constexpr StripTravel kStripTravel{.end = 0, .rest = 1326};

std::shared_ptr<Engine::Sprite> LoadPicture(const std::string& name) {
    return Framework::ResourceKit::LoadAssetSync<Engine::Sprite>("Art/Obj/" + name);
}

} // namespace

Routine PlayToolPanel::FadeInAsync(float duration) {
    return FadeKit::FadeInAsync(_fadeImage, duration);
}

Routine PlayToolPanel::FadeOutAsync(float duration) {
    return FadeKit::FadeOutAsync(_fadeImage, duration);
}

void PlayToolPanel::FadeInSync(float duration) {
    StartRoutine(FadeInAsync(duration));
}

void PlayToolPanel::FadeOutSync(float duration) {
    StartRoutine(FadeOutAsync(duration));
}

// An inactive fade image hides nothing, so it counts as 0 even if its colour is still opaque.
float PlayToolPanel::Cover() const {
    return _fadeImage && _fadeImage->Object().IsActiveSelf() ? _fadeImage->color.a : 0;
}

// An alpha of 0.9995 counts as covering, 0.99 does not.
bool PlayToolPanel::IsCovering() const {
    return Cover() > kCoveredAlpha;
}

Routine PlayToolPanel::ShowObj(std::string picName) {
    // The picture is loaded before anything is changed. If it is missing, the routine ends at once
    // and whatever was on show stays.
    const std::shared_ptr<Engine::Sprite> picture = LoadPicture(picName);
    if (!picture)
        co_return;
    // The image lies inside this frame, so the frame has to be active for the fade to be seen.
    _showObjPanel->SetActive(true);
    const float aspect = picture->PixelSize().x / picture->PixelSize().y;
    _showObjImage->GetRect().SetSize(aspect > 1 ? Vec2(objWidth, objWidth / aspect)
                                                : Vec2(aspect * objHeight, objHeight));
    _showObjImage->SetSprite(picture);
    co_await FadeKit::FadeInAsync(_showObjImage, kPictureFade);
}

Routine PlayToolPanel::HideObj() {
    co_await FadeKit::FadeOutAsync(_showObjImage, kPictureFade);
    // Only after the fade, or the picture would vanish at once instead of fading.
    _showObjPanel->SetActive(false);
}

Routine PlayToolPanel::ShowFullScreen(std::string picName) {
    const std::shared_ptr<Engine::Sprite> picture = LoadPicture(picName);
    if (!picture)
        co_return;
    _fullScreenImage->SetSprite(picture);
    co_await FadeKit::FadeInAsync(_fullScreenImage, kPictureFade);
}

Routine PlayToolPanel::HideFullScreen() {
    return FadeKit::FadeOutAsync(_fullScreenImage, kPictureFade);
}

Routine PlayToolPanel::OpenProgressWindow(std::string title, std::string description, float duration) {
    return RunProgressWindow(_window, std::move(title), std::move(description), duration, kStripTravel);
}

// There is a single warning window: a second warning raised while it is open replaces the text,
// and both routines end at the same closing.
Routine PlayToolPanel::OpenWarningWindow(std::string description) {
    Kit::AudioManager::Instance()->PlaySfx(kWindowSound);
    _warningWindow->SetDescription(Framework::LocalizationKit::LocalizeParam(description));
    _warningWindow->Show();
    // Waits for the object to become inactive rather than for a click, so HideAll ends the wait as
    // well.
    co_await Until([this] { return !_warningWindow->Object().IsActiveSelf(); });
}

void PlayToolPanel::ShowWarning(std::string description) {
    StartRoutine(OpenWarningWindow(std::move(description)));
}

Routine PlayToolPanel::FlashRed(float duration) {
    // Each half takes half the time: a duration of 1 gives 0.5 seconds in and 0.5 out, one after
    // the other.
    co_await FadeKit::FadeInAsync(_redFlash, duration / 2);
    co_await FadeKit::FadeOutAsync(_redFlash, duration / 2);
}

// The fades here are started and not awaited, so this returns at once and can serve as an event
// handler.
void PlayToolPanel::HideAll() {
    FadeKit::FadeOut(_fullScreenImage, kClearingFade);
    FadeKit::FadeOut(_showObjImage, kClearingFade);
    // The frame goes immediately, without waiting for the picture in it to fade.
    _showObjPanel->SetActive(false);
    // The routines that would have put these away ended with the dialogue.
    FadeKit::FadeOut(_redFlash, kClearingFade);
    _window->Hide();
    _warningWindow->Hide();
}

void PlayToolPanel::OnWake() {
    // The names have to match the scene's objects exactly, including the two Chinese ones. "Obj"
    // is looked up below "Show Obj", not below the panel.
    _fadeImage = Object().Find("Fade Image")->Get<Engine::Image>();
    _showObjPanel = Object().Find("Show Obj");
    _showObjImage = _showObjPanel->Find("Obj")->Get<Engine::Image>();
    _fullScreenImage = Object().Find("Full Screen Image")->Get<Engine::Image>();
    _redFlash = Object().Find("Red Flash")->Get<Engine::Image>();
    _window = Object().Find("进度条窗口")->Get<Engine::ProgressDialog>();
    _warningWindow = Object().Find("警告窗口")->Get<Engine::ModalDialog>();
    Framework::EnumEventSystem::Global().Register(GameLoopEnum::GameQuit, this, &PlayToolPanel::HideAll);
}

// Fetches the panel anew on each call, so callers need not keep a reference to it.
PlayToolPanel& PlayTool() {
    return *UIManager::Instance()->GetPanel<PlayToolPanel>();
}

} // namespace Orvane::UI
