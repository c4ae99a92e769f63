/*
 * Fades full-screen pictures in over the scene, with isFading as the gate between them. The two
 * Trigger routines refuse while a fade runs, load the picture and hand it to the matching Start
 * routine, which does the fading and clears the gate at its end. The Start routines do not ask the
 * gate themselves: called directly, they kill the running sequence and take over the renderer.
 */
#include "repair/flash/SpriteFlashSystem.h"

#include "engine/tween/Tweens.h"
#include "game/dialogue/DialogController.h"
#include "presentation/camera/CameraKit.h"
#include "presentation/resources/ResourceKit.h"

#include <fmt/format.h>

namespace Orvane {

namespace Tweens = Engine::Tweens;
using Engine::Ease;
using Engine::Sprite;

namespace {

constexpr float kShakeStrength = 0.25f;
constexpr int kShakeVibrato = 60;
constexpr float kFirstEndingFade = 0.01f;

// Transparent as well as disabled, so that enabling the renderer later does not flash a picture
// before its fade begins.
void Hide(Engine::SpriteRenderer& renderer) {
    renderer.color = Color::White().WithAlpha(0);
    renderer.SetEnabled(false);
}

} // namespace

void SpriteFlashSystem::OnWake() {
    if (targetSpriteRenderer)
        Hide(*targetSpriteRenderer);
    else
        Log::Error("未设置目标SpriteRenderer！");
    if (backupSpriteRenderer)
        Hide(*backupSpriteRenderer);
    else
        Log::Error("未设置备用SpriteRenderer！");
}

bool SpriteFlashSystem::RefusedWhileFading() const {
    if (isFading)
        Log::Info(fmt::format("无法开始闪烁：isFading={}", isFading ? "True" : "False"));
    return isFading;
}

// The address is the folder followed by the path, so a path of "a/b" loads "CG/a/b". Callers must
// handle a null result, for which the error is already logged here.
std::shared_ptr<Sprite> SpriteFlashSystem::LoadStill(const std::string& imagePath, std::string_view failure) {
    const std::string address = std::string(kFolder) + imagePath;
    auto picture = Framework::ResourceKit::LoadAssetSync<Sprite>(address);
    if (!picture)
        Log::Error(std::string(failure) + address);
    return picture;
}

void SpriteFlashSystem::ShowOn(Engine::SpriteRenderer& renderer, const std::shared_ptr<Sprite>& sprite) const {
    renderer.sprite = sprite;
    renderer.color = Color::White().WithAlpha(0);
}

Routine SpriteFlashSystem::TriggerFlash(std::string imagePath, float fadeDuration) {
    if (RefusedWhileFading())
        co_return;
    if (auto picture = LoadStill(imagePath, "无法加载闪回图片: "))
        co_await StartFlash(std::move(picture), fadeDuration);
}

Routine SpriteFlashSystem::StartFlash(std::shared_ptr<Sprite> flashSprite, float fadeDuration) {
    if (!targetSpriteRenderer)
        co_return;
    targetSpriteRenderer->SetEnabled(true);
    if (backupSpriteRenderer)
        backupSpriteRenderer->SetEnabled(true);
    Log::Info("开始Sprite闪烁");
    isFading = true;
    ShowOn(*targetSpriteRenderer, flashSprite);
    // The shake runs beside the fade and is not awaited. It is given one fadeDuration, which
    // covers the fade in but not the fade out.
    if (const auto cameras = Framework::CameraKit::Instance())
        StartRoutine(cameras->ShakeCamera(fadeDuration, kShakeStrength, kShakeVibrato));

    currentSequence.Kill();
    // Without a volume this yields an empty tween, so the sequence below keeps the same shape
    // either way.
    const auto weight = [&](float to) {
        return volume1 ? Tweens::To(*volume1, &Engine::Volume::weight, to, fadeDuration).WithEase(Ease::InOutSine)
                       : Engine::Tween();
    };
    // Append starts a new step and Join runs alongside it, so picture and volume rise together and
    // then fall together. The whole takes twice fadeDuration: with 0.5 it lasts one second.
    currentSequence = Tweens::Sequence(*this)
                          .Append(Tweens::Fade(*targetSpriteRenderer, 1, fadeDuration).WithEase(Ease::InOutSine))
                          .Join(weight(1))
                          .Append(Tweens::Fade(*targetSpriteRenderer, 0, fadeDuration).WithEase(Ease::InOutSine))
                          .Join(weight(0));
    co_await currentSequence;

    Log::Info("闪烁效果完成");
    currentSequence = {};
    // The gate opens before the dialogue node is asked for, so a node that triggers another
    // picture is not refused.
    isFading = false;
    targetSpriteRenderer->SetEnabled(false);
    if (backupSpriteRenderer)
        backupSpriteRenderer->SetEnabled(false);
    StartNodeIfDialogue("闪回完成");
}

Routine SpriteFlashSystem::TriggerEnding(std::string imagePath, float fadeDuration) {
    if (RefusedWhileFading())
        co_return;
    auto picture = LoadStill(imagePath, "无法加载结局图片: ");
    if (!picture)
        co_return;
    // The index is raised only after the fade, so the first ending sees 0 and takes 0.01 seconds,
    // while the second sees 1 and takes the caller's duration.
    co_await StartEndingFadeIn(std::move(picture), currentEndingIndex == 0 ? kFirstEndingFade : fadeDuration);
    ++currentEndingIndex;
}

Routine SpriteFlashSystem::StartEndingFadeIn(std::shared_ptr<Sprite> endingSprite, float fadeDuration) {
    if (!targetSpriteRenderer)
        co_return;
    targetSpriteRenderer->SetEnabled(true);
    isFading = true;
    // The renderer is shared, so the previous still vanishes here at once and the new one rises
    // from full transparency.
    ShowOn(*targetSpriteRenderer, endingSprite);
    currentSequence.Kill();
    currentSequence =
        Tweens::Sequence(*this).Append(Tweens::Fade(*targetSpriteRenderer, 1, fadeDuration).WithEase(Ease::InOutSine));
    co_await currentSequence;
    currentSequence = {};
    // Unlike a flashback, the renderer stays enabled, which keeps the still on screen.
    isFading = false;
}

} // namespace Orvane
