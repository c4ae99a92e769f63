// One octave of noise wave, from −waveHeight to +waveHeight.
#pragma once

namespace Orvane::LakeBlocks {

class WaveGenerator {
public:
    WaveGenerator(float noiseScale, float waveHeight, float waveSpeed)
        : noiseScale(noiseScale), waveHeight(waveHeight), waveSpeed(waveSpeed) {}

    float GetHeight(float x, float z, float time) const;

    float noiseScale;
    float waveHeight;
    float waveSpeed;
};

} // namespace Orvane::LakeBlocks
