/*
 * Slides across the noise over time and stretches the sample, clamped to 0 to 1, over the wave's
 * range: 0.75 gives half of waveHeight.
 */
#include "minigames/lake/blocks/WaveGenerator.h"

#include "engine/core/Math.h"
#include "engine/core/Perlin.h"

namespace Orvane::LakeBlocks {

float WaveGenerator::GetHeight(float x, float z, float time) const {
    const float noise = Engine::Perlin(noiseScale * x + waveSpeed * time, noiseScale * z + waveSpeed * time);
    return waveHeight * 2 * Engine::Clamp01(noise) - waveHeight;
}

} // namespace Orvane::LakeBlocks
