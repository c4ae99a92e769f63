// The mixer's output, the clips loaded into it and the voices that play them. The program's main owns the device, which
// must outlive its clips and voices. Without a sound card, or once it is unplugged, all of them do nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct ALCcontext_struct;
struct ALCdevice_struct;

namespace Platform {

enum class SoundOutput : std::uint8_t {
    Speakers,
    Memory, ///< The mix advances only by Render, the same every time.
    None
};

/// Only one that is not None may be open at a time.
class SoundDevice {
public:
    static constexpr int kMemoryRate = 44100;

    explicit SoundDevice(SoundOutput output);
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    bool IsOpen() const { return _context != nullptr; }

    /// For Memory: the next stretch of the mix, mono.
    std::vector<float> Render(double seconds) const;

private:
    ALCdevice_struct* _device = nullptr;
    ALCcontext_struct* _context = nullptr;
};

class SoundClip {
public:
    /// One or two interleaved channels.
    SoundClip(const SoundDevice& device, std::span<const std::int16_t> samples, int channels, int rate);
    SoundClip(const SoundClip&) = delete;
    SoundClip& operator=(const SoundClip&) = delete;
    ~SoundClip();

private:
    friend class Voice;
    unsigned _buffer = 0;
};

/// Begins paused, and falls silent when destroyed. The clip must outlive it.
class Voice {
public:
    Voice(const SoundClip& clip, bool loops);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void Tune(float gain, float pitch) const;
    void SetPaused(bool paused);

private:
    unsigned _source = 0;
    bool _paused = true;
};

} // namespace Platform
