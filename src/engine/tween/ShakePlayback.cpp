/*
 * Shakes an object along corners that are all rolled in the constructor. Show finds the point
 * between two neighbouring corners, and SetOffset moves the object only by the difference from the
 * offset already applied.
 */
#include "engine/tween/ShakePlayback.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr float kFewestSwings = 2;
constexpr float kMostSwings = 10'000; // Scripts choose the duration and the vibrato.

} // namespace

ShakePlayback::ShakePlayback(SceneObject& target, float duration, float strength, int vibrato, float randomness)
    : TweenPlayback(target.Life(), duration), _target(target) {
    ease = Ease::Linear;
    // Half a second at vibrato 10 makes 5 swings and so 6 corners. At least two swings are needed
    // to have a corner between the resting ends.
    const float swings = std::min(kMostSwings, std::max(kFewestSwings, duration * static_cast<float>(vibrato)));
    _corners.resize(static_cast<std::size_t>(swings) + 1);
    float degrees = Random::Range(0.0f, 360.0f);
    for (std::size_t index = 1; index + 1 < _corners.size(); ++index) {
        _corners[index] = strength * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
        // About half a turn each time, so that successive corners lie on roughly opposite sides.
        degrees += 180 + Random::Range(-randomness, randomness);
    }
}

void ShakePlayback::Show(double /*seconds*/, double progress) {
    const float along = Clamp01(static_cast<float>(progress)) * static_cast<float>(_corners.size() - 1);
    // At progress 1 with 6 corners, along is 5; the cap keeps swing at 4, and the blend lands
    // fully on the last corner.
    const std::size_t swing = std::min(static_cast<std::size_t>(along), _corners.size() - 2);
    SetOffset(Lerp(_corners[swing], _corners[swing + 1], along - static_cast<float>(swing)));
}

void ShakePlayback::SetOffset(Vec2 offset) {
    if (_target)
        _target->Transform().SetLocalPosition(_target->Transform().LocalPosition() + Vec3(offset - _offset, 0));
    _offset = offset;
}

} // namespace Engine
