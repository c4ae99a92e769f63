/*
 * Turns event names into mixer instances. Music and effects go into two HeldSounds, which note
 * their paths in the shared AudioData record, while the voice and the ambience are single
 * instances kept outside it. OnStart subscribes to the event bus: dialogue lines then drive the
 * voice, and scene loads and repair states are looked up in two tables whose result becomes the
 * global parameter "scene". When AudioData is loaded it emits LoadEvent, and LoadData rebuilds the
 * held sounds from the record's lists.
 */
#include "game/audio/AudioManager.h"

#include "engine/audio/Audio.h"
#include "framework/events/EnumEventSystem.h"
#include "framework/utility/CommonUtil.h"
#include "game/audio/SonvarEx.h"
#include "game/dialogue/LineInfo.h"
#include "game/storage/StorageSystem.h"

namespace Orvane::Kit {
namespace {

namespace Audio = Engine::Audio;
using Engine::SoundInstance;

// The names are compared whole and with their case, so a renamed scene must be renamed here too,
// or it falls back to Main.
constexpr std::pair<std::string_view, AmbState> kSceneAmbiences[] = {
    {"RuvaruFixScene", AmbState::Clinic},    {"ShitouHeadiFixScene", AmbState::Clinic},
    {"ExpressFixScene", AmbState::Clinic},   {"ClinicOut", AmbState::Outside},
    {"OutSideSceneTemp", AmbState::Outside}, {"SkyBridge", AmbState::Footbridge},
    {"Bridge", AmbState::Footbridge},        {"SubWay", AmbState::Subway},
};

// States without a row, such as Default, Expression, Op or Dream, get Main, and so does a number
// that has no name.
constexpr std::pair<FixState, AmbState> kRepairAmbiences[] = {
    {FixState::Clinic, AmbState::Clinic}, {FixState::BodyModule, AmbState::Body}, {FixState::Memory, AmbState::Memory},
    {FixState::Eye, AmbState::Eye},       {FixState::UF, AmbState::UF},           {FixState::Engine, AmbState::Engine},
    {FixState::Gear, AmbState::GearBox},  {FixState::Emo, AmbState::Clinic},
};

// The first matching row wins. "SkyBridge" gives Footbridge, which stands at 3 in AmbState, so
// ChangeAmb sends 3.0; an unlisted scene gives Main and sends 0.
AmbState AmbienceIn(const auto& table, const auto& wanted) {
    for (const auto& [key, ambience] : table)
        if (key == wanted)
            return ambience;
    return AmbState::Main;
}

// Returns a reference to one of its two arguments, not a copy, so the result is valid just as long
// as they are.
const std::string& KeyOf(const std::string& eventName, const std::string& audioKey) {
    return audioKey.empty() ? eventName : audioKey;
}

} // namespace

void AudioManager::PlayMusic(const std::string& eventName, const std::string& audioKey) {
    const std::string& key = KeyOf(eventName, audioKey);
    // HeldSounds::Start overwrites the entry under a key without stopping what was there. Without
    // this stop the old sound would play on with nobody holding it.
    _musicDict.Stop(key, StopMode::Immediate);
    _musicDict.Start(key, Audio::Create(FormatEventPath(eventName)));
}

void AudioManager::SetMusicParam(const std::string& key, std::string_view param, float paramValue) {
    _musicDict.Find(key).SetParameter(param, paramValue);
}

void AudioManager::StopMusicWithDelay(const std::string& key, std::string_view paramName, float paramValue, float delay,
                                      StopMode mode) {
    // The parameter changes at once and the stop follows after the delay, which gives the event
    // that time to respond to the new value.
    SetMusicParam(key, paramName, paramValue);
    StartRoutine(StopLater(&_musicDict, key, delay, mode));
}

void AudioManager::PlaySfx(const std::string& eventName, const std::string& audioKey) {
    const std::string& key = KeyOf(eventName, audioKey);
    _sfxDict.Stop(key, StopMode::Immediate);
    const SoundInstance instance = Audio::Create(FormatEventPath(eventName));
    // A one-shot is released right after its start and plays to its end unheld. It therefore has
    // no key for SetSfxParam or StopSfx to find and does not enter the save record. An instance
    // without a description goes to HeldSounds::Start, which ignores it if it is not valid.
    if (const auto* description = SonvarEx::GetDescription(instance); description && description->IsOneShot()) {
        instance.Start();
        instance.Release();
    } else {
        _sfxDict.Start(key, instance);
    }
}

void AudioManager::SetSfxParam(const std::string& key, std::string_view paramName, float paramValue) {
    _sfxDict.Find(key).SetParameter(paramName, paramValue);
}

void AudioManager::StopSfxWithDelay(const std::string& key, std::string_view paramName, float paramValue, float delay,
                                    StopMode mode) {
    SetSfxParam(key, paramName, paramValue);
    StartRoutine(StopLater(&_sfxDict, key, delay, mode));
}

void AudioManager::SetGlobalParam(std::string_view paramName, float value) {
    Audio::SetGlobalParameter(paramName, value);
}

void AudioManager::SetVolume(float volumeValue) {
    Audio::SetBusVolume("bus:/", volumeValue);
}

std::string AudioManager::FormatEventPath(const std::string& eventName) {
    return Utility::CommonUtil::SoundEventPath(eventName);
}

AmbState AudioManager::MatchAmbState(std::string_view sceneName) {
    return AmbienceIn(kSceneAmbiences, sceneName);
}

AmbState AudioManager::MatchAmbState(FixState state) {
    return AmbienceIn(kRepairAmbiences, state);
}

void AudioManager::OnStart() {
    auto& bus = Framework::EnumEventSystem::Global();
    _removeTrigger = {
        bus.Register(DialogEventEnum::LineStart, this, &AudioManager::OnLineStart),
        bus.Register(DialogEventEnum::LineShown, this, &AudioManager::OnLineShown),
        bus.Register(EventEnum::SceneLoad, this, &AudioManager::OnSceneLoad),
        bus.Register(EventEnum::FixStateSwitch, this, &AudioManager::OnFixStateChange),
        bus.Register(GameLoopEnum::GameQuit, this, &AudioManager::OnGameQuit),
    };
    _ambInstance = Audio::Create(ambEvent);
    _ambInstance.Start();
    // The record is shared with the storage system, and LoadEvent is how this manager learns that
    // its lists have been loaded.
    StorageSystem::Instance()->RegisterData(_audioData);
    _audioData->LoadEvent.Connect(*this, &AudioManager::LoadData);
}

void AudioManager::OnSingletonDestroy() {
    Framework::UnRegisterAll(_removeTrigger);
}

// Cuts off the voice of the previous line first, even if the new line has none. A speaker without
// a voice path, or with one the mixer does not know, stays silent.
void AudioManager::OnLineStart(const LineInfo& line) {
    OnLineShown();
    if (line.character.voicePath.empty() || !SonvarEx::IsEventExist(line.character.VoicePath()))
        return;
    _voiceInstance = Audio::Create(line.character.VoicePath());
    _voiceInstance.Start();
}

// Also runs when the typewriter has finished a line, so the voice lasts no longer than the typing.
void AudioManager::OnLineShown() {
    _voiceInstance.Stop(StopMode::Immediate);
    _voiceInstance.Release();
}

// The ambience instance is not stopped here: it plays on with its parameter back at Main.
void AudioManager::OnGameQuit() {
    ChangeAmb(AmbState::Main);
    _musicDict.StopAll();
    _sfxDict.StopAll();
    OnLineShown();
}

// The argument is not needed, since both HeldSounds refer to the maps inside this very record.
void AudioManager::LoadData(const AudioData& /*data*/) {
    _musicDict.Restore();
    _sfxDict.Restore();
}

void AudioManager::SetPaused(bool paused) const {
    _sfxDict.SetAllPaused(paused);
    _voiceInstance.SetPaused(paused);
}

// The key is taken by value because the routine outlives the call that started it; a reference
// could dangle after the wait.
Routine AudioManager::StopLater(HeldSounds* sounds, std::string key, float delay, StopMode mode) {
    // Remembers which sound is meant before waiting. If "rain" is stopped and started again during
    // a delay of 3 seconds, the comparison below fails and the new "rain" plays on.
    const SoundInstance instance = sounds->Find(key);
    if (!instance.IsValid())
        co_return;
    co_await Seconds(delay);
    if (sounds->Find(key) == instance) // The key may have passed to a new sound meanwhile.
        sounds->Stop(key, mode);
}

void PlaySfxIfAudio(const std::string& eventName) {
    if (const Ref<AudioManager> audio = AudioManager::Instance())
        audio->PlaySfx(eventName);
}

} // namespace Orvane::Kit
