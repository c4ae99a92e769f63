/*
 * Wraps OpenAL so that a missing device needs no special care from callers. A device that did not
 * open leaves its clips with buffer 0, a voice on such a clip gets source 0, and each later call
 * on that voice returns at once. The context is made current for the whole process, which is why
 * clips and voices reach the mixer without naming it.
 */
#include "platform/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace Platform {
namespace {

/// The system's sound libraries print a screenful when they find no card, which for us is no fault.
ALCdevice* OpenSpeakersQuietly() {
    // The libraries write straight to the descriptor, so the descriptor itself is redirected and
    // then restored from this copy. Meanwhile nothing the process writes to standard error is
    // seen.
    const int standardError = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(standardError, STDERR_FILENO);
    close(nowhere);
    close(standardError);
    return device;
}

// Both lists are pairs of attribute and value, closed by a 0.
constexpr std::array kSpeakerSettings{ALC_HRTF_SOFT, ALC_FALSE, 0};
// Must match Render, which hands over a buffer of floats with one channel at kMemoryRate.
constexpr std::array kMemorySettings{ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_MONO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     SoundDevice::kMemoryRate,
                                     0};

} // namespace

SoundDevice::SoundDevice(SoundOutput output) {
    if (output == SoundOutput::None)
        return;
    const bool toMemory = output == SoundOutput::Memory;
    _device = toMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSpeakersQuietly();
    if (!_device)
        return;
    _context = alcCreateContext(_device, toMemory ? kMemorySettings.data() : kSpeakerSettings.data());
    alcMakeContextCurrent(_context);
}

SoundDevice::~SoundDevice() {
    if (_context) {
        // A context must not be current when it is destroyed, and a device closes only once its
        // contexts are gone.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
    }
    if (_device)
        alcCloseDevice(_device);
}

std::vector<float> SoundDevice::Render(double seconds) const {
    // Half a second gives 22050 samples. With one channel a sample is a whole frame, so the
    // vector's size is also the frame count OpenAL expects. A closed device yields silence of the
    // same length.
    std::vector<float> samples(static_cast<std::size_t>(std::lround(seconds * kMemoryRate)));
    if (IsOpen())
        alcRenderSamplesSOFT(_device, samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

SoundClip::SoundClip(const SoundDevice& device, std::span<const std::int16_t> samples, int channels, int rate) {
    if (!device.IsOpen())
        return;
    alGenBuffers(1, &_buffer);
    // OpenAL copies the samples, so the caller may drop them afterwards. The size is in bytes, and
    // any channel count but 1 is taken as stereo.
    alBufferData(_buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), rate);
}

SoundClip::~SoundClip() {
    // OpenAL refuses to delete a buffer that a source still uses, so the clip's voices have to go
    // first.
    if (_buffer)
        alDeleteBuffers(1, &_buffer);
}

Voice::Voice(const SoundClip& clip, bool loops) {
    if (clip._buffer)
        alGenSources(1, &_source); // Stays 0 when the mixer has no voice left.
    if (!_source)
        return;
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(clip._buffer));
    alSourcei(_source, AL_LOOPING, loops ? AL_TRUE : AL_FALSE);
    // A source's gain is held to 1 unless told otherwise, which would quietly undo every gain above 1.
    alSourcef(_source, AL_MAX_GAIN, std::numeric_limits<float>::max());
}

Voice::~Voice() {
    if (_source)
        alDeleteSources(1, &_source);
}

void Voice::Tune(float gain, float pitch) const {
    if (!_source)
        return;
    alSourcef(_source, AL_GAIN, gain);
    alSourcef(_source, AL_PITCH, pitch);
}

void Voice::SetPaused(bool paused) {
    // Asking for the state it already has does nothing.
    if (!_source || std::exchange(_paused, paused) == paused)
        return;
    // If the query fails this value stays, and nothing is started. A new source is in its initial
    // state, not stopped, so the first unpausing plays it from the beginning.
    ALint state = AL_STOPPED;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    if (paused)
        alSourcePause(_source);
    else if (state != AL_STOPPED) // Playing one that has reached its end would begin it again.
        alSourcePlay(_source);
}

} // namespace Platform
