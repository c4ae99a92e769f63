// Smooth noise: the same point always gives the same value.
#pragma once

namespace Engine {

/// Two-dimensional gradient noise from 0 to 1, with about one hill to a unit.
float SmoothNoise(float x, float y);

} // namespace Engine
