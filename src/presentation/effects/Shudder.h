// The shudder of a part that refuses what the player asked of it: far enough off its place, and for long enough, to be
// seen without the knock that goes with it by a player who looks up only after acting. It never holds up the next try,
// which takes the part out of it. Like every shake, it ends where it began.
#pragma once

#include "engine/tween/Tween.h"

namespace Engine {
class Transform;
}

namespace Orvane {

/// How far the part swings off its place, in world units: some thirty screen points in the repair room.
inline constexpr float kShudderStrength = 0.3f;
inline constexpr float kShudderSeconds = 1.6f;

Engine::Tween Shudder(Engine::Transform& part);

} // namespace Orvane
