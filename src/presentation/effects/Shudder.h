// The shudder of a part that refuses what the player asked of it: far enough off its place to be seen without the knock
// that goes with it, and over soon enough not to hold up the next try. Like every shake, it ends where it began.
#pragma once

#include "engine/tween/Tween.h"

namespace Engine {
class Transform;
}

namespace Orvane {

/// How far the part swings off its place, in world units: some twenty screen points in the repair room.
inline constexpr float kShudderStrength = 0.2f;
inline constexpr float kShudderSeconds = 0.4f;

Engine::Tween Shudder(Engine::Transform& part);

} // namespace Orvane
