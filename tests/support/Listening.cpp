/*
 * Records the mix of a run frame by frame and reduces the samples to a peak, an average level or a
 * pitch. ToneFile makes a sound whose pitch and level are known in advance.
 */
#include "support/Listening.h"

#include <numbers>

namespace Testing {

std::vector<float> Listen(HeadlessRun& run, double seconds) {
    std::vector<float> heard;
    for (long frames = std::lround(seconds / run.frameSeconds); frames > 0; --frames) {
        run.RunFrames();
        // Renders as much sound as the frame lasted, so that the mix keeps step with the game's
        // clock.
        const std::vector<float> samples = run.sound.value().Render(run.frameSeconds);
        heard.insert(heard.end(), samples.begin(), samples.end());
    }
    return heard;
}

float PeakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

float RmsOf(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples)
        sum += double{sample} * sample;
    return samples.empty() ? 0 : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

// Counts the rises through zero, of which a plain tone has one in each cycle: 440 in one second of
// samples mean 440 Hz.
float FrequencyOf(std::span<const float> samples) {
    float rises = 0;
    for (std::size_t index = 1; index < samples.size(); ++index)
        rises += samples[index - 1] < 0 && samples[index] >= 0 ? 1 : 0;
    return rises * Platform::SoundDevice::kMemoryRate / static_cast<float>(samples.size());
}

float DecibelsOf(float level) {
    // The floor keeps silence finite, at -120 dB. A level of 0.5 gives about -6.
    return 20 * std::log10(std::max(level, 1e-6f));
}

std::string ToneFile(float hertz, float amplitude, double seconds) {
    constexpr std::uint32_t kRate = 44100;
    const auto count = static_cast<std::uint32_t>(std::lround(seconds * kRate));
    std::string file;
    // Appends the raw bytes of each value, so the argument's type decides the width of the field.
    const auto put = [&](auto... values) {
        (file.append(reinterpret_cast<const char*>(&values), sizeof(values)), ...);
    };
    // The RIFF size leaves out its own first 8 bytes: a header of 44 less 8 is 36, plus two bytes
    // for each sample.
    file += "RIFF", put(36 + count * 2), file += "WAVEfmt ";
    put(16, std::int16_t{1}, std::int16_t{1}, kRate, kRate * 2, std::int16_t{2}, std::int16_t{16});
    file += "data", put(count * 2);
    for (std::uint32_t index = 0; index < count; ++index)
        put(static_cast<std::int16_t>(
            std::lround(32767 * amplitude * std::sin(2 * std::numbers::pi * hertz * index / kRate))));
    return file;
}

} // namespace Testing
