// An asset: one decoded sound file, loaded into the application's sound device.
#pragma once

#include "engine/assets/AssetKind.h"
#include "platform/SoundDevice.h"

namespace Engine {

class Sound {
public:
    static constexpr AssetKind kAssetKind{".wav", "Sounds"};
    static std::shared_ptr<Sound> Load(const AssetFile& file);

    Sound(std::span<const std::int16_t> samples, int channels, int rate);

    const Platform::SoundClip& Clip() const { return _clip; }
    double Seconds() const { return _seconds; }

private:
    Platform::SoundClip _clip;
    double _seconds;
};

} // namespace Engine
