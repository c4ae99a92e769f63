/*
 * Plays the event through an instance released at once, so that it goes when it stops; the handle
 * is kept to fade out held sounds.
 */
#include "engine/audio/SoundEmitter.h"

#include "engine/audio/Audio.h"

namespace Engine {

void SoundEmitter::Play() {
    Stop();
    _instance = Audio::Create(event);
    _instance.Start();
    _instance.Release();
    if (!IsLive())
        Stop(); // Nothing would ever end a held sound.
}

void SoundEmitter::Stop() {
    if (_instance.IsValid() && !_instance.Event()->IsOneShot())
        _instance.Stop(StopMode::AllowFadeOut);
}

void SoundEmitter::OnEnable() {
    if (playOnEnable)
        Play();
}

} // namespace Engine
