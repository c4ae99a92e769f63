#include "engine/core/Random.h"

#include "engine/core/Application.h"
#include "engine/core/Service.h"

#include <numbers>

namespace Engine::Random {
namespace {

struct State {
    std::mt19937 generator{Application::Current().Seed()};
};

} // namespace

std::mt19937& Generator() {
    return Service<State>().generator;
}

float Value() {
    // 24 bits fit a float exactly, so the result cannot round up to 1.
    return static_cast<float>(Generator()() >> 8U) * 0x1p-24f;
}

float Range(float from, float to) {
    return LerpUnclamped(from, to, Value());
}

int Range(int first, int end) {
    return end <= first ? first : std::uniform_int_distribution(first, end - 1)(Generator());
}

Vec2 InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * std::numbers::pi_v<float>);
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

} // namespace Engine::Random
