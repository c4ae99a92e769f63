#include "presentation/effects/Shudder.h"

#include "engine/tween/Tweens.h"

namespace Orvane {
namespace {

constexpr int kSwingsPerSecond = 6; ///< Slow enough to follow each swing.
constexpr float kRandomness = 30;   ///< Each swing nearly straight back: a shudder, not a tremble.

} // namespace

Engine::Tween Shudder(Engine::Transform& part) {
    return Engine::Tweens::Shake(part, kShudderSeconds, kShudderStrength, kSwingsPerSecond, kRandomness);
}

} // namespace Orvane
