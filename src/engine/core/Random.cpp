#include "engine/core/Random.h"

#include "engine/core/Application.h"
#include "engine/core/Service.h"

#include <numbers>
#include <vector>

namespace Engine::Random {
namespace {

struct State {
    std::mt19937 generator{Application::Current().Seed()};
};

/// The same number for a name on every machine, unlike std::hash.
std::uint32_t HashOf(std::string_view name) {
    std::uint32_t hash = 2166136261U;
    for (const char letter : name)
        hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619U;
    return hash;
}

float UnitFrom(std::mt19937& generator) {
    // 24 bits fit a float exactly, so the result cannot round up to 1.
    return static_cast<float>(generator() >> 8U) * 0x1p-24f;
}

} // namespace

std::mt19937& Generator() {
    return Service<State>().generator;
}

float Value() {
    return UnitFrom(Generator());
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

std::mt19937& Stream::Generator() {
    if (!_generator) {
        std::vector<std::uint32_t> words{Application::Current().Seed(), HashOf(_name)};
        if (!_game.empty()) // A stream restarted for no game draws as one of its name alone.
            words.push_back(HashOf(_game));
        std::seed_seq seed(words.begin(), words.end());
        _generator.emplace(seed);
    }
    return *_generator;
}

float Stream::Value() {
    return UnitFrom(Generator());
}

float Stream::Range(float from, float to) {
    return LerpUnclamped(from, to, Value());
}

int Stream::Range(int first, int end) {
    return end <= first ? first : std::uniform_int_distribution(first, end - 1)(Generator());
}

std::uint32_t Stream::Next() {
    return static_cast<std::uint32_t>(Generator()());
}

} // namespace Engine::Random
