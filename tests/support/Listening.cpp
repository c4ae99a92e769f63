#include "support/Listening.h"

namespace Testing {

std::vector<float> Listen(HeadlessRun& run, double seconds) {
    std::vector<float> heard;
    for (long frames = std::lround(seconds / run.frameSeconds); frames > 0; --frames) {
        run.RunFrames();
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

float FrequencyOf(std::span<const float> samples) {
    float rises = 0;
    for (std::size_t index = 1; index < samples.size(); ++index)
        rises += samples[index - 1] < 0 && samples[index] >= 0 ? 1 : 0;
    return rises * Platform::SoundDevice::kMemoryRate / static_cast<float>(samples.size());
}

} // namespace Testing
