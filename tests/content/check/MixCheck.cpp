/*
 * Plays every sound event through the headless run, measures what comes out, and reads the files
 * of looping layers to compare their ends. For each event CheckMix picks the sets of parameters at
 * which its layers sound, hears the event once per set, and turns the samples into a peak and an
 * RMS. The runs share one sound device, so Hear must leave it drained before the next event
 * starts. Every measurement is returned, whether or not it led to a finding.
 */
#include "content/check/MixCheck.h"

#include "content/check/SoundCheck.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Sound.h"
#include "support/Listening.h"

#include <sndfile.h>

namespace Testing {
namespace {

using namespace Engine;

constexpr float kGate = 0.001f; // -60 dB
// Caps both kinds of listening: the wait for a one-shot to end and the turn of a loop.
constexpr double kLongestListen = 30;
constexpr double kSeamNeighbourhood = 0.1;

// A parameter that is not in the map counts as 0, so an empty map stands for the defaults.
float ParameterIn(const SoundParameters& parameters, const std::string& name) {
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0 : found->second;
}

// Each parameter in `when` must equal one of its listed values exactly, or the layer is silent.
// Otherwise the gains multiply: a gain of 0.8 with a curve that gives 0.5 makes 0.4.
float GainAt(const SoundLayer& layer, const SoundParameters& parameters) {
    for (const auto& [name, values] : layer.when)
        if (std::ranges::find(values, ParameterIn(parameters, name)) == values.end())
            return 0;
    float gain = layer.gain;
    for (const auto& [name, curve] : layer.gainBy)
        gain *= ValueAt(curve, ParameterIn(parameters, name));
    return gain;
}

/// None if the layer sounds at the defaults.
SoundParameters ParametersThatSound(const SoundLayer& layer) {
    SoundParameters parameters;
    if (GainAt(layer, parameters) > 0)
        return parameters;
    // Takes the x of the point with the highest y: for the points (0, 0), (1, 0.5) and (2, 1) the
    // parameter becomes 2.
    for (const auto& [name, curve] : layer.gainBy)
        if (!curve.empty())
            parameters[name] = std::ranges::max_element(curve, {}, &Vec2::y)->x;
    // Comes after the curves so that a parameter named by both ends up at a value that `when`
    // accepts, even if its curve is louder elsewhere.
    for (const auto& [name, values] : layer.when)
        if (!values.empty())
            parameters[name] = values.front();
    return parameters;
}

// Equal sets are kept once, in the order of the layers. If two of three layers sound at the
// defaults, the event is heard twice: once with no parameters and once with those of the third. An
// event without layers gives no sets and is not played.
std::vector<SoundParameters> ParametersToHear(const SoundEvent& event) {
    std::vector<SoundParameters> all;
    for (const SoundLayer& layer : event.layers)
        if (SoundParameters parameters = ParametersThatSound(layer); std::ranges::find(all, parameters) == all.end())
            all.push_back(std::move(parameters));
    return all;
}

std::string Describe(const SoundParameters& parameters) {
    std::string text;
    for (const auto& [name, value] : parameters)
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", name, value);
    return text;
}

/// The longest turn of the loops that sound at those parameters.
double LoopSeconds(const SoundEvent& event, const SoundParameters& parameters) {
    double longest = 0;
    for (const SoundLayer& layer : event.layers) {
        if (!layer.loop || GainAt(layer, parameters) <= 0)
            continue;
        // The lowest pitch that the spread allows makes the longest turn: a sound of 4 s at a
        // pitch of 1 with a spread of 0.2 lasts 4 / 0.8 = 5 s.
        float pitch = layer.pitch * (1 - layer.pitchSpread);
        for (const auto& [name, curve] : layer.pitchBy)
            pitch *= ValueAt(curve, ParameterIn(parameters, name));
        if (const auto sound = Assets::Find<Sound>(layer.sound); sound && pitch > 0)
            longest = std::max(longest, sound->Seconds() / pitch);
    }
    return std::min(longest, kLongestListen);
}

std::vector<float> Hear(HeadlessRun& run, const SoundEvent& event, const SoundParameters& parameters) {
    const SoundInstance instance = Audio::Create(event.path);
    for (const auto& [name, value] : parameters)
        instance.SetParameter(name, value);
    instance.Start();
    std::vector<float> heard;
    if (event.IsOneShot()) {
        instance.Release();
        // The instance was released above, so it stops being valid once it has played out. The
        // limit on samples ends the wait for one that goes on too long.
        while (instance.IsValid() && heard.size() < kLongestListen * Platform::SoundDevice::kMemoryRate) {
            const std::vector<float> more = Listen(run, run.frameSeconds);
            heard.insert(heard.end(), more.begin(), more.end());
        }
    } else {
        // What is heard during the fade-in is thrown away, since it would lower the RMS of the
        // loop.
        Listen(run, event.fadeIn + run.frameSeconds);
        heard = Listen(run, LoopSeconds(event, parameters));
        instance.Stop(StopMode::Immediate);
        instance.Release();
    }
    // Without this the tail would be counted in the next event's samples.
    Listen(run, 0.2); // What the device still holds.
    return heard;
}

/// From the first to the last sample that is not silence.
std::span<const float> Sounding(std::span<const float> samples) {
    const auto loud = [](float sample) { return std::abs(sample) > kGate; };
    const auto first = std::ranges::find_if(samples, loud);
    // base() of the reverse iterator points one past the last loud sample. For 0, 0.5, 0, 0.2, 0
    // the span is 0.5, 0, 0.2, so silence in the middle stays. If nothing is loud, first is the
    // end and last the beginning, which gives the empty span.
    const auto last = std::ranges::find_if(samples.rbegin(), samples.rend(), loud).base();
    return first < last ? std::span(first, last) : std::span<const float>();
}

/// Mono, from -1 to 1.
std::vector<float> SamplesOf(const std::filesystem::path& path) {
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> input(sf_open(path.c_str(), SFM_READ, &info), sf_close);
    // A file that cannot be read gives no samples, which SeamJump takes as no seam.
    if (!input || info.frames <= 0)
        return {};
    std::vector<float> frames(static_cast<std::size_t>(info.frames * info.channels));
    sf_readf_float(input.get(), frames.data(), info.frames);
    std::vector<float> mono(static_cast<std::size_t>(info.frames));
    // The channels are interleaved, so the division finds the frame: in stereo, indices 6 and 7
    // both add half their value to mono[3].
    for (std::size_t index = 0; index < frames.size(); ++index)
        mono[index / info.channels] += frames[index] / static_cast<float>(info.channels);
    return mono;
}

/// How far the loop jumps where its end meets its start, beyond what is allowed near there; 0 for no seam.
float SeamJump(std::span<const float> loop) {
    const auto nearby = static_cast<std::size_t>(kSeamNeighbourhood * Platform::SoundDevice::kMemoryRate);
    // Ensures that the two neighbourhoods below fit in the loop without overlapping, and that
    // front() and back() exist.
    if (loop.size() < 2 * nearby + 2)
        return 0;
    float largestStep = 0;
    // Each turn takes one step at the start and its mirror at the end. The seam itself is not
    // among them, so it cannot raise its own limit.
    for (std::size_t index = 1; index < nearby; ++index)
        largestStep = std::max({largestStep, std::abs(loop[index] - loop[index - 1]),
                                std::abs(loop[loop.size() - index] - loop[loop.size() - index - 1])});
    const float seam = std::abs(loop.front() - loop.back());
    // The limit follows how rough the sound is near the seam. With a largest step of 0.02 a jump
    // of 0.05 is returned but one of 0.03 is not; with a largest step of 0.001 the limit is
    // kLargestSeamStep.
    return seam > std::max(2 * largestStep, kLargestSeamStep) ? seam : 0;
}

// Works on the layer's file and not on the mix, where other layers could cover the jump. A layer
// whose file cannot be located is passed over here; CheckBanks reports sounds that are missing.
void CheckSeams(const SoundEvent& event, Findings& findings) {
    for (const SoundLayer& layer : event.layers) {
        const std::optional<AssetFile> file = Assets::Locate(Sound::kAssetKind, layer.sound);
        if (!layer.loop || !file)
            continue;
        if (const float jump = SeamJump(SamplesOf(file->path)); jump > 0)
            findings.Add(PlaceOfEvent(event), fmt::format("{} jumps by {:.2f} where its loop {} starts again",
                                                          event.path, jump, file->path.filename().string()));
    }
}

void CheckLevels(const Hearing& hearing, const SoundEvent& event, Findings& findings) {
    const std::string heard =
        hearing.event + (hearing.parameters.empty() ? "" : fmt::format(" at {}", hearing.parameters));
    // Either value alone is enough for a finding. A peak of exactly kLeastPeakDecibels passes,
    // while one of exactly kMostPeakDecibels is reported below.
    if (hearing.peakDecibels < kLeastPeakDecibels || hearing.rmsDecibels < kLeastRmsDecibels)
        findings.Add(PlaceOfEvent(event),
                     fmt::format("{} is too quiet to hear: its peak is {:.1f} dB and its RMS {:.1f} dB, where it "
                                 "needs {} and {}",
                                 heard, hearing.peakDecibels, hearing.rmsDecibels, kLeastPeakDecibels,
                                 kLeastRmsDecibels));
    if (hearing.peakDecibels >= kMostPeakDecibels)
        findings.Add(PlaceOfEvent(event), fmt::format("{} clips: its peak is {:.1f} dB, where it must stay below {} dB",
                                                      heard, hearing.peakDecibels, kMostPeakDecibels));
}

} // namespace

std::vector<Hearing> CheckMix(HeadlessRun& run, Findings& findings) {
    std::vector<Hearing> all;
    for (const SoundEvent* event : Audio::AllEvents()) {
        if (event->layers.empty())
            findings.Add(PlaceOfEvent(*event), fmt::format("{} has no layers, and so plays nothing", event->path));
        CheckSeams(*event, findings);
        for (const SoundParameters& parameters : ParametersToHear(*event)) {
            const std::vector<float> heard = Hear(run, *event, parameters);
            const std::span<const float> sounding = Sounding(heard);
            // The peak is taken over everything heard, the RMS only over the sounding part, so
            // that silence before or after a short sound does not make it seem quieter. The
            // reference lasts until the next emplace_back, so it must not be kept beyond this
            // turn.
            const Hearing& hearing = all.emplace_back(event->path, Describe(parameters), DecibelsOf(PeakOf(heard)),
                                                      DecibelsOf(RmsOf(sounding)));
            CheckLevels(hearing, *event, findings);
        }
    }
    return all;
}

} // namespace Testing
