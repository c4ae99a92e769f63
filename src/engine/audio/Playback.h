// One instance of a sound event. The mixer owns it; everyone else holds a SoundInstance. It keeps its own time, so it
// starts and ends at the same frames whether or not there is a sound card.
#pragma once

#include "engine/audio/Sound.h"
#include "engine/audio/SoundEvent.h"

#include <optional>

namespace Engine {

enum class PlaybackState : std::uint8_t { Stopped, Playing, Stopping };
enum class StopMode : std::uint8_t { AllowFadeOut, Immediate };

using SoundParameters = std::map<std::string, float, std::less<>>;

/// What all playbacks share.
struct MixSettings {
    SoundParameters globals;
    float volume = 1;
};

class Playback {
public:
    Playback(const SoundEvent& event, const MixSettings& mix) : _event(event), _mix(mix) {}

    const SoundEvent& Event() const { return _event; }
    PlaybackState State() const { return _state; }
    bool IsFinished() const { return _released && _state == PlaybackState::Stopped; }

    void Start();
    void Stop(StopMode mode);
    void Release() { _released = true; }
    void SetPaused(bool paused) { _paused = paused; }
    void SetParameter(std::string_view name, float value) { _parameters[std::string(name)] = value; }

    void Advance(float seconds);

private:
    struct Layer {
        std::shared_ptr<Sound> sound;
        std::optional<Platform::Voice> voice; // After the sound, so that it goes first.
        float detune = 1;
        float gainFactor = 0;
        float pitchFactor = 1;
        double position = 0;
        bool over = false;
    };

    void AdvanceLayer(const SoundLayer& design, Layer& layer, float seconds);
    float Parameter(const std::string& name) const;
    float GainFactor(const SoundLayer& design) const;
    float FactorOf(const std::map<std::string, ParameterCurve>& curves) const;

    const SoundEvent& _event;
    const MixSettings& _mix;
    SoundParameters _parameters;
    std::vector<Layer> _layers;
    PlaybackState _state = PlaybackState::Stopped;
    float _fade = 1;
    bool _fresh = false; // Started in this frame.
    bool _paused = false;
    bool _released = false;
};

} // namespace Engine
