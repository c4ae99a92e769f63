// Lets content make a sound with no code behind it: a button's click wired to Play, or a tune that lasts as long as its
// object is shown. A one-shot plays to its end; a held sound fades out when the emitter is disabled.
#pragma once

#include "engine/audio/SoundInstance.h"
#include "engine/scene/Component.h"

namespace Engine {

class SoundEmitter : public Component {
public:
    void Play();
    void Stop();
    /// Takes effect on the sound that is playing.
    void SetParameter(std::string_view name, float value) const { _instance.SetParameter(name, value); }

    std::string event;
    bool playOnEnable = false;
    REFLECT(SoundEmitter, (), event, playOnEnable, Play, Stop);

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    SoundInstance _instance;
};

} // namespace Engine
