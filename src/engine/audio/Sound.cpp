/*
 * Decodes a whole sound file to 16-bit samples, then builds a clip on the current application's
 * sound device. Load reports what it cannot use by throwing, so a Sound that exists has samples
 * and a length above zero.
 */
#include "engine/audio/Sound.h"

#include "engine/core/Application.h"

#include <sndfile.h>

#include <stdexcept>

namespace Engine {

std::shared_ptr<Sound> Sound::Load(const AssetFile& file) {
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> input(sf_open(file.path.c_str(), SFM_READ, &info), sf_close);
    if (!input)
        throw std::runtime_error(sf_strerror(nullptr));
    if (info.channels > 2 || info.frames <= 0)
        throw std::runtime_error("expected a mono or stereo sound that is not empty");

    // A frame holds one sample per channel: 1000 stereo frames need 2000 samples.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(info.frames * info.channels));
    if (sf_readf_short(input.get(), samples.data(), info.frames) != info.frames)
        throw std::runtime_error("the sound is cut short");
    return std::make_shared<Sound>(samples, info.channels, info.samplerate);
}

// Samples of both channels are counted, hence the division by channels: 88200 stereo samples at
// 44100 Hz last 1 second.
Sound::Sound(std::span<const std::int16_t> samples, int channels, int rate)
    : _clip(Application::Current().SoundDevice(), samples, channels, rate),
      _seconds(static_cast<double>(samples.size()) / channels / rate) {}

} // namespace Engine
