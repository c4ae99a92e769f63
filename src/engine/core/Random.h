// Chance. Everything comes from the application's one seed, so the same inputs give the same game.
#pragma once

#include "engine/core/Math.h"

#include <random>

namespace Engine::Random {

/// From 0 up to, but never, 1.
float Value();
/// Between the two, in either order.
float Range(float from, float to);
/// From `first` up to, but never, `end`; `first` when there is no such number.
int Range(int first, int end);
Vec2 InsideUnitCircle();

/// The generator behind the functions above, for the standard algorithms.
std::mt19937& Generator();

} // namespace Engine::Random
