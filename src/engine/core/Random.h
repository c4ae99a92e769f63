// Chance. Everything comes from the application's one seed, so the same inputs give the same game.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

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

/// A generator of its own, seeded from the application's seed and its name, for a draw that must not move when
/// anything else draws more or less: what a puzzle asks stays the same whether the lines before it were voiced or
/// not, or in which language. It seeds itself at its first draw, from the application running then.
///
/// The rule for devices: whatever a device draws that the player must meet (a target, a layout, what comes next, the
/// words of a hint) comes from a stream of its own, which the device restarts as each of its games begins. So a game
/// draws the same whether it is the first of the process or follows others, played through or continued from a save.
/// Draws that only stir the picture or the sound (a shake, a flicker, a detune) take the shared generator above.
class Stream {
public:
    explicit Stream(std::string_view name) : _name(name) {}

    /// Starts again from the first draw, as a new stream of the same name would.
    void Restart() { Restart(""); }
    /// The same, for a game of that name: a device whose games differ by what they are played with, such as the
    /// tape in a projector, gives each its own draws.
    void Restart(std::string_view game) {
        _game = game;
        _generator.reset();
    }

    float Value();
    float Range(float from, float to);
    /// From `first` up to, but never, `end`; `first` when there is no such number.
    int Range(int first, int end);
    /// A raw draw, to seed a generator of another kind from this stream.
    std::uint32_t Next();

private:
    std::mt19937& Generator();

    std::string _name;
    std::string _game;
    std::optional<std::mt19937> _generator;
};

} // namespace Engine::Random
