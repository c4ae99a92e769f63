// Smooth two-dimensional noise for waves and scattering. The same point always gives the same value.
#pragma once

namespace Engine {

/// Perlin noise from about 0 to 1; 0.5 at every whole-numbered point. It repeats every 256 units.
float Perlin(float x, float y);

} // namespace Engine
