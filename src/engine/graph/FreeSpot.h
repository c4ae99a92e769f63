// Where a node let go of on top of others comes to rest: the nearest place, in rings around where it was dropped, at
// which it keeps a gap to every other node and stays inside the area it lives in.
#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <span>

namespace Engine::Graph {

/// How far `moving` must go to rest clear of `others`, kept at least `gap` apart and inside `within`; none when no
/// such place is found. A rectangle already clear and inside stays where it is.
std::optional<Vec2> ClearingOffset(const Rect& moving, std::span<const Rect> others, const Rect& within, float gap);

} // namespace Engine::Graph
