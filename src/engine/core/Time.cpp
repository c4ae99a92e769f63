/*
 * Measures each frame once and keeps the results in one shared State. BeginFrame turns two clock
 * readings into a delta, adds it to the totals and puts the scaled part into a debt, which the
 * frame loop then pays off through repeated calls of TakeFixedStep.
 */
#include "engine/core/Time.h"

#include "engine/core/Application.h"
#include "engine/core/Service.h"

#include <algorithm>

namespace Engine::Time {
namespace {

struct State {
    double real = Application::Current().Clock().Seconds();
    double unscaled = 0;
    double scaled = 0;
    double owedToFixedSteps = 0;
    float unscaledDelta = 0;
    float delta = 0;
    float scale = 1;
    std::int64_t frameCount = 0;
};

} // namespace

float Delta() {
    return Service<State>().delta;
}

float UnscaledDelta() {
    return Service<State>().unscaledDelta;
}

double Now() {
    return Service<State>().scaled;
}

double UnscaledNow() {
    return Service<State>().unscaled;
}

double RealNow() {
    return Service<State>().real;
}

CalendarTime Calendar() {
    return Application::Current().Clock().Calendar();
}

std::int64_t FrameCount() {
    return Service<State>().frameCount;
}

float Scale() {
    return Service<State>().scale;
}

void SetScale(float scale) {
    Service<State>().scale = std::max(0.0f, scale);
}

void BeginFrame() {
    State& time = Service<State>();
    const double real = Application::Current().Clock().Seconds();
    const double elapsed = std::clamp(real - time.real, 0.0, double{kLongestFrame});
    // The full reading is kept, so what a stall has beyond kLongestFrame is dropped for good and
    // not made up in the next frame.
    time.real = real;
    time.unscaled += elapsed;
    time.scaled += elapsed * time.scale;
    time.owedToFixedSteps += elapsed * time.scale;
    time.unscaledDelta = static_cast<float>(elapsed);
    time.delta = static_cast<float>(elapsed * time.scale);
    ++time.frameCount;
}

bool TakeFixedStep() {
    double& owed = Service<State>().owedToFixedSteps;
    // With nothing owed before, a 0.05 s frame at scale 1 gives two steps and leaves about 0.01
    // for the next frame.
    if (owed < kFixedStep)
        return false;
    owed -= kFixedStep;
    return true;
}

} // namespace Engine::Time
