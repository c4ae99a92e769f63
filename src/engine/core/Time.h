// The game's time, in seconds, read from the application's clock once at the start of each frame.
#pragma once

#include "platform/Clock.h"

#include <cstdint>

namespace Engine {

using Platform::CalendarTime;

namespace Time {

constexpr float kFixedStep = 0.02f;
/// A frame counts as no longer than this, so the game never races to catch up after a stall.
constexpr float kLongestFrame = 0.1f;

/// The length of this frame, times the scale. Fixed steps use kFixedStep instead.
float Delta();
float UnscaledDelta();

/// The sum of all deltas so far.
double Now();
double UnscaledNow();
/// The clock's own reading at the start of this frame, stalls included.
double RealNow();
CalendarTime Calendar();

/// 0 before the first frame.
std::int64_t FrameCount();

float Scale();
/// 0 pauses. Counts from the next frame.
void SetScale(float scale);

// For the frame loop.
void BeginFrame();
/// True as often as a whole fixed step is due.
bool TakeFixedStep();

} // namespace Time
} // namespace Engine
