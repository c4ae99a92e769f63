// The manager through which the game makes its sounds: music and effects under keys, each speaker's voice, and the
// ambience, which follows the scene and the repair state. What it holds goes into saves. A name may leave out
// "event:/"; without a key, the name exactly as it was written is the key.
#pragma once

#include "framework/events/Subscriptions.h"
#include "framework/singleton/Singleton.h"
#include "game/FixState.h"
#include "game/audio/AmbState.h"
#include "game/audio/AudioData.h"
#include "game/audio/HeldSounds.h"

namespace Orvane {
struct LineInfo;
}

namespace Orvane::Kit {

using Engine::StopMode;

class AudioManager : public Singleton<AudioManager> {
public:
    static constexpr std::string_view kAmbStateName = "scene";

    /// Whatever is held under the key stops first.
    void PlayMusic(const std::string& eventName, const std::string& audioKey = {});
    void StopMusic(const std::string& key, StopMode mode) { _musicDict.Stop(key, mode); }
    void SetMusicParam(const std::string& key, std::string_view param, float paramValue);
    /// Sets the parameter now, and stops the sound after `delay` seconds of scaled time.
    void StopMusicWithDelay(const std::string& key, std::string_view paramName, float paramValue, float delay,
                            StopMode mode = StopMode::AllowFadeOut);

    /// As PlayMusic, but a one-shot is not held: it just plays to its end.
    void PlaySfx(const std::string& eventName, const std::string& audioKey = {});
    void StopSfx(const std::string& key, StopMode mode = StopMode::Immediate) { _sfxDict.Stop(key, mode); }
    void SetSfxParam(const std::string& key, std::string_view paramName, float paramValue);
    void StopSfxWithDelay(const std::string& key, std::string_view paramName, float paramValue, float delay,
                          StopMode mode = StopMode::AllowFadeOut);

    void ChangeAmb(AmbState state) { SetGlobalParam(kAmbStateName, static_cast<float>(state)); }
    void SetGlobalParam(std::string_view paramName, float value);
    void SetVolume(float volumeValue);

    /// The held effects and the voice; music and ambience go on.
    void PauseAll() { SetPaused(true); }
    void UnPauseAll() { SetPaused(false); }

    static std::string FormatEventPath(const std::string& eventName);
    static AmbState MatchAmbState(std::string_view sceneName);
    static AmbState MatchAmbState(FixState state);

private:
    void OnStart() override;
    void OnSingletonDestroy() override;

    void OnLineStart(const LineInfo& line);
    void OnLineShown();
    void OnSceneLoad(const std::string& sceneName) { ChangeAmb(MatchAmbState(sceneName)); }
    void OnFixStateChange(FixState state) { ChangeAmb(MatchAmbState(state)); }
    void OnGameQuit();
    void LoadData(const AudioData& data);

    void SetPaused(bool paused) const;
    Routine StopLater(HeldSounds* sounds, std::string key, float delay, StopMode mode);

    std::string ambEvent;
    REFLECT(AudioManager, (), ambEvent);

    std::shared_ptr<AudioData> _audioData = std::make_shared<AudioData>();
    HeldSounds _musicDict{_audioData->musicNames};
    HeldSounds _sfxDict{_audioData->sfxNames};
    Engine::SoundInstance _ambInstance;
    Engine::SoundInstance _voiceInstance;
    Framework::Subscriptions _removeTrigger;
};

/// For the devices, which also stand in scenes of their own without the game's managers: plays the one-shot as
/// AudioManager::PlaySfx does, and nothing while there is no manager.
void PlaySfxIfAudio(const std::string& eventName);

} // namespace Orvane::Kit
