// The shock itself: the flash of black and white with its camera shakes, while the monitor's wave lies flat.
#include "engine/tween/Tweens.h"
#include "game/RepairRegistry.h"
#include "game/audio/AudioManager.h"
#include "presentation/camera/CameraKit.h"
#include "repair/lights/FixLightSystem.h"
#include "repair/shock/ShockSystem.h"

namespace Orvane {

namespace Tweens = Engine::Tweens;
using WaveType = RobotECGWave::WaveType;

// Either renderer may be missing; the other is still set.
void ShockSystem::ShowFlash(bool shown, Color head, Color background) const {
    if (flashHeadSpriteRenderer) {
        flashHeadSpriteRenderer->Object().SetActive(shown);
        flashHeadSpriteRenderer->color = head;
    }
    if (flashBackgroundSpriteRenderer) {
        flashBackgroundSpriteRenderer->Object().SetActive(shown);
        flashBackgroundSpriteRenderer->color = background;
    }
}

// Plays the sound, waits shockFlashDelay, then runs the flashes as one sequence and puts the
// monitor and the sprites back.
Routine ShockSystem::PlayFlashEffect() {
    flashSequence.Kill();
    if (auto* audio = Kit::AudioManager::Instance().Get()) {
        audio->PlaySfx(shockEvent, shockAudioKey);
        audio->SetSfxParam(shockAudioKey, shockReverbParam, shockReverb);
    }
    co_await Seconds(shockFlashDelay);

    const auto lights = FixSystem::SystemDic().Get<FixSystem::FixLightSystem>();
    // A flash that begins while another shows keeps what the monitor showed before that one, and only the newest
    // flash puts it back and hides the flash: two begun together must not leave the monitor flat.
    if (lights && !_isFlashShown)
        _waveBeforeFlash = lights->GetCurrentWaveType();
    _isFlashShown = true;
    // The number marks this run, so that after the wait it can tell whether a later flash has
    // begun.
    const int flash = ++_newestFlash;
    flashSequence = Tweens::Sequence(*this);
    // Reset before the sequence runs, as FlashStep counts on from here.
    currentFlashHeadIndex = 0;
    ShowFlash(true, Color::White(), Color::Black());
    if (lights)
        lights->SetWaveType(WaveType::Flatline);

    // The interval lies only between flashes, not before the first. With 3 flashes, a duration of
    // 0.1 and an interval of 0.05, the steps take 0.4 seconds, and the closing fade adds 0.1.
    for (int step = 0; step < flashCount; ++step) {
        if (step > 0)
            flashSequence.AppendWait(flashInterval);
        flashSequence.AppendCall([this] { FlashStep(); }).AppendWait(flashDuration);
    }
    if (flashHeadSpriteRenderer)
        flashSequence.Append(Tweens::Fade(*flashHeadSpriteRenderer, 0, flashDuration));
    // Joined to the head's fade, so both fade together and not one after the other.
    if (flashBackgroundSpriteRenderer)
        flashSequence.Join(Tweens::Fade(*flashBackgroundSpriteRenderer, 0, flashDuration));
    co_await flashSequence;
    // If this run took 1 and another has since taken 2, it leaves here and the restoring falls to
    // the second.
    if (flash != _newestFlash)
        co_return;
    _isFlashShown = false;

    if (lights)
        lights->SetWaveType(_waveBeforeFlash);
    // Hidden, transparent and back on the first sprite, ready for the next flash.
    if (flashHeadSpriteRenderer) {
        flashHeadSpriteRenderer->Object().SetActive(false);
        flashHeadSpriteRenderer->color = Color::White().WithAlpha(0);
        if (!flashHeadSprites.empty())
            flashHeadSpriteRenderer->sprite = flashHeadSprites.front();
    }
    if (flashBackgroundSpriteRenderer) {
        flashBackgroundSpriteRenderer->Object().SetActive(false);
        flashBackgroundSpriteRenderer->color = Color::Clear();
    }
}

void ShockSystem::FlashStep() {
    if (const auto cameras = Framework::CameraKit::Instance())
        StartRoutine(cameras->ShakeCamera(flashDuration, strength, vibrate));
    // Uses the index before it moves on. With three head sprites the steps use 0, 1, 2, 0, so the
    // background goes black, white, black, black. Without sprites the index stays 0 and the
    // background black.
    if (flashBackgroundSpriteRenderer)
        flashBackgroundSpriteRenderer->color = currentFlashHeadIndex == 1 ? Color::White() : Color::Black();
    if (flashHeadSprites.empty() || !flashHeadSpriteRenderer)
        return;
    flashHeadSpriteRenderer->sprite = flashHeadSprites[currentFlashHeadIndex];
    // Wraps round, so flashCount may exceed the number of sprites.
    currentFlashHeadIndex = (currentFlashHeadIndex + 1) % static_cast<int>(flashHeadSprites.size());
}

} // namespace Orvane
