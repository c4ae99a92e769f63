// A handle to one playing, or playable, instance of a sound event. The instance lasts until it has been released and
// has stopped. An empty or stale handle does nothing.
#pragma once

#include "engine/audio/Playback.h"

namespace Engine {

class SoundInstance {
public:
    SoundInstance() = default;
    explicit SoundInstance(std::weak_ptr<Playback> playback) : _playback(std::move(playback)) {}

    bool IsValid() const { return !_playback.expired(); }
    /// Null when the handle is not valid.
    const SoundEvent* Event() const { return IsValid() ? &_playback.lock()->Event() : nullptr; }
    PlaybackState State() const { return IsValid() ? _playback.lock()->State() : PlaybackState::Stopped; }

    /// From its beginning.
    void Start() const { Call(&Playback::Start); }
    void Stop(StopMode mode) const { Call(&Playback::Stop, mode); }
    /// It plays on to its end, if it has one.
    void Release() const { Call(&Playback::Release); }
    void SetPaused(bool paused) const { Call(&Playback::SetPaused, paused); }
    void SetParameter(std::string_view name, float value) const { Call(&Playback::SetParameter, name, value); }

    friend bool operator==(const SoundInstance& left, const SoundInstance& right) {
        return left._playback.lock() == right._playback.lock();
    }

private:
    template <class... Arguments>
    void Call(void (Playback::*method)(Arguments...), Arguments... arguments) const {
        if (const auto playback = _playback.lock())
            (*playback.*method)(arguments...);
    }

    std::weak_ptr<Playback> _playback;
};

} // namespace Engine
