/*
 * Runs one sound event frame by frame. Start builds a Layer for each SoundLayer of the event, and
 * Advance then moves the overall fade, each layer's factors and its position, and creates or drops
 * voices to match. Parameters steer the layers through curves and conditions, looked up first in
 * the instance and then in the shared globals. Time is counted here and not read from the device,
 * so a one-shot ends by its position against the sound's length.
 */
#include "engine/audio/Playback.h"

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"

namespace Engine {
namespace {

/// The device plays a little behind the frame; without this the last of a sound would be cut off.
constexpr double kDeviceDelay = 0.1;
// Above zero, so that a one-shot's position always moves on and reaches its end, even where a
// pitch curve gives 0.
constexpr float kLowestPitch = 0.05f;

/// `span` is the time that a change by 1 takes.
float Glide(float value, float target, float seconds, float span) {
    // With a span of 0.1, a frame of 0.02 s moves the value by 0.2; a span of 0 jumps to the
    // target.
    return span > 0 ? MoveTowards(value, target, seconds / span) : target;
}

} // namespace

float ValueAt(const ParameterCurve& curve, float parameter) {
    if (curve.empty())
        return 1;
    // The first point strictly beyond the parameter. So before.x <= parameter < after.x below, and
    // the division never meets two equal x. Points (0, 1) and (10, 3) give 2 at 5.
    const auto after = std::ranges::find_if(curve, [parameter](Vec2 point) { return point.x > parameter; });
    if (after == curve.begin() || after == curve.end())
        return (after == curve.begin() ? curve.front() : curve.back()).y;
    const Vec2 before = *(after - 1);
    return Lerp(before.y, after->y, InverseLerp(before.x, after->x, parameter));
}

void Playback::Start() {
    // A restart replaces all layers, and with them the old voices, positions and `over` flags.
    _layers = std::vector<Layer>(_event.layers.size());
    for (std::size_t index = 0; index < _layers.size(); ++index)
        if (const float spread = _event.layers[index].pitchSpread; spread > 0)
            _layers[index].detune = 1 + Random::Range(-spread, spread);
    _state = PlaybackState::Playing;
    _fade = 0;
    _fresh = true;
}

void Playback::Stop(StopMode mode) {
    // Time stands still while paused, so a fade could never finish; a paused playback stops at
    // once instead.
    if (mode == StopMode::AllowFadeOut && _state != PlaybackState::Stopped && !_paused) {
        _state = PlaybackState::Stopping;
        return;
    }
    _state = PlaybackState::Stopped;
    _layers.clear();
}

void Playback::Advance(float seconds) {
    if (_state == PlaybackState::Stopped)
        return;
    // The first Advance after Start takes no time, so the sound begins at position 0 and not one
    // frame in.
    if (_paused || _fresh)
        seconds = 0;
    const bool stopping = _state == PlaybackState::Stopping;
    _fade = Glide(_fade, stopping ? 0 : 1, seconds, stopping ? _event.fadeOut : _event.fadeIn);
    for (std::size_t index = 0; index < _layers.size(); ++index)
        AdvanceLayer(_event.layers[index], _layers[index], seconds);
    _fresh = false;

    // Also true for an event with no layers, which stops on its first Advance. A loop whose sound
    // loads is never over, so it needs a Stop.
    if ((stopping && _fade == 0) || std::ranges::all_of(_layers, &Layer::over))
        Stop(StopMode::Immediate);
}

void Playback::AdvanceLayer(const SoundLayer& design, Layer& layer, float seconds) {
    // In the first frame the factors jump to their targets; otherwise a layer would be heard
    // gliding up from a gain of 0.
    const float glide = _fresh ? 0 : design.glide;
    layer.gainFactor = Glide(layer.gainFactor, GainFactor(design), seconds, glide);
    layer.pitchFactor = Glide(layer.pitchFactor, FactorOf(design.pitchBy), seconds, glide);
    const float pitch = std::max(design.pitch * layer.detune * layer.pitchFactor, kLowestPitch);
    // Counted in seconds of the sound, not of the clock: at pitch 2, half a second moves it by 1.
    layer.position += seconds * pitch;

    // A silent loop gives up its voice and its memory; an ambience has many of them.
    if (layer.over || (design.loop && layer.gainFactor == 0)) {
        // The voice plays the sound's clip, so it must go before the sound.
        layer.voice.reset();
        layer.sound.reset();
        return;
    }
    if (!layer.sound)
        layer.sound = Assets::Load<Sound>(design.sound);
    // A sound that did not load counts as over, so it cannot keep the event alive.
    layer.over = !layer.sound || (!design.loop && layer.position > layer.sound->Seconds() + kDeviceDelay);
    if (layer.over)
        return;
    if (!layer.voice)
        layer.voice.emplace(layer.sound->Clip(), design.loop);
    layer.voice->Tune(design.gain * layer.gainFactor * _fade * _mix.volume, pitch);
    layer.voice->SetPaused(_paused);
}

/// The instance's own value, else the global one, else 0.
float Playback::Parameter(const std::string& name) const {
    for (const SoundParameters* parameters : {&_parameters, &_mix.globals})
        if (const auto found = parameters->find(name); found != parameters->end())
            return found->second;
    return 0;
}

float Playback::GainFactor(const SoundLayer& design) const {
    // Values must match exactly, and an unset parameter reads as 0, so a list holding 0 accepts
    // it.
    for (const auto& [name, values] : design.when)
        if (std::ranges::find(values, Parameter(name)) == values.end())
            return 0;
    return FactorOf(design.gainBy);
}

float Playback::FactorOf(const std::map<std::string, ParameterCurve>& curves) const {
    float factor = 1;
    for (const auto& [name, curve] : curves)
        factor *= ValueAt(curve, Parameter(name));
    // Factors of several curves multiply, 0.5 and 0.5 giving 0.25; a negative product counts as
    // silence.
    return std::max(factor, 0.0f);
}

} // namespace Engine
