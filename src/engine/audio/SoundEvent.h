// What a bank says of one event: the sounds that play together, and how parameters steer them.
// docs/content/sound.md describes the file. The mixer owns all of them.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace Engine {

/// Points of [parameter value, factor] in rising order, joined by straight lines and level beyond the ends.
using ParameterCurve = std::vector<Vec2>;

/// The factor at that value of the parameter; 1 for a curve with no points.
float ValueAt(const ParameterCurve& curve, float parameter);

struct SoundLayer {
    std::string sound; ///< Its address. It is loaded only while the layer sounds.
    bool loop = false;
    float gain = 1;
    float pitch = 1;
    float pitchSpread = 0; ///< Each start's pitch differs by up to this fraction.
    std::map<std::string, ParameterCurve> gainBy;
    std::map<std::string, ParameterCurve> pitchBy;
    std::map<std::string, std::vector<float>> when; ///< Silent unless each parameter has one of its values.
    float glide = 0.1f;                             ///< Seconds for a factor to change by 1.
    REFLECT(SoundLayer, (), sound, loop, gain, pitch, pitchSpread, gainBy, pitchBy, when, glide);
};

struct SoundEvent {
    std::string path;
    std::vector<SoundLayer> layers;
    float fadeIn = 0;
    float fadeOut = 0.1f; ///< Seconds, when it is stopped with a fade.
    REFLECT(SoundEvent, (), layers, fadeIn, fadeOut);

    /// It ends by itself.
    bool IsOneShot() const { return std::ranges::none_of(layers, &SoundLayer::loop); }
};

} // namespace Engine
