// Short questions to the mixer about one instance or one event.
#pragma once

#include "engine/audio/Audio.h"

namespace Orvane::Kit::SonvarEx {

inline Engine::PlaybackState GetPlayBackState(const Engine::SoundInstance& instance) {
    return instance.State();
}

/// One that is fading out is not playing.
inline bool IsPlaying(const Engine::SoundInstance& instance) {
    return GetPlayBackState(instance) == Engine::PlaybackState::Playing;
}

/// Null for a handle that is not valid.
inline const Engine::SoundEvent* GetDescription(const Engine::SoundInstance& instance) {
    return instance.Event();
}

inline bool IsEventExist(std::string_view eventPath) {
    return Engine::Audio::FindEvent(eventPath) != nullptr;
}

} // namespace Orvane::Kit::SonvarEx
