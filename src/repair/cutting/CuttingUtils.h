// The rules of a path round a picture's outline that both drills share: finding the nearest point, stepping round the
// closed list in the way the pointer leans, and the enlarged path that the stand-alone cutter follows.
#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <utility>
#include <vector>

namespace Engine {
class SpriteRenderer;
}

namespace Orvane::CuttingUtils {

using Engine::Vec2;

/// The picture's outline in the world; none, with an error, when it has none.
std::optional<std::vector<Vec2>> GetSpritePhysicsShapePoints(Engine::SpriteRenderer& renderer);

/// The outline scaled by `scale` about its middle (the path) and the outline itself, both cut into steps of at most
/// `spacing` and closed by a copy of their first point. A pair of empty lists for no outline.
std::pair<std::vector<Vec2>, std::vector<Vec2>> ProcessEdgePoints(const std::vector<Vec2>& outline, float scale,
                                                                  float spacing);

/// The first of the nearest points wins; -1 for no points.
int FindNearestEdgePointIndex(Vec2 point, const std::vector<Vec2>& points, float& distance);
/// Round a closed list whose last point repeats its first: the travel never stands on that copy.
int WrapIndex(int index, int count);
/// Which way round the closed list the travel from point `index` starts: 1 when `pointer` is nearer the next point
/// than the one before, -1 otherwise.
int DirectionTowards(Vec2 pointer, const std::vector<Vec2>& points, int index);
Vec2 GetClosestPointOnSegment(Vec2 from, Vec2 to, Vec2 point);
/// Degrees between two directions; 0 when either is too short to have one.
float AngleBetween(Vec2 first, Vec2 second);
/// Whether a pull of `pull` degrees away from the way of travel, kept up for longer than `cooldown` seconds, turns the
/// drill back. `timer` holds how long it has pulled so far.
bool PullsBack(float pull, float threshold, float cooldown, float& timer);
/// The point of the edge from `from` to `to` nearest `position`, moved at random by up to `noise` on each axis.
Vec2 TrailPoint(Vec2 from, Vec2 to, Vec2 position, float noise);

} // namespace Orvane::CuttingUtils
