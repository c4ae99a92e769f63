/*
 * Geometry, timing and random-offset helpers for a drill that travels round a closed outline. The
 * outline is cut into two lists with matching indices, the nearest point gives a starting index,
 * and WrapIndex then carries that index round one step at a time. WrapIndex and DirectionTowards
 * treat the last point of a list as a copy of the first. No state is kept here: the pull timer
 * belongs to the caller.
 */
#include "repair/cutting/CuttingUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

#include <cmath>
#include <limits>

namespace Orvane::CuttingUtils {

std::optional<std::vector<Vec2>> GetSpritePhysicsShapePoints(Engine::SpriteRenderer& renderer) {
    std::vector<Vec2> outline = renderer.WorldOutline();
    // An empty outline becomes nullopt, so a returned list has at least one point and its front()
    // can be read.
    if (outline.empty()) {
        Engine::Log::Error("目标Sprite没有物理形状点: " + renderer.Object().Path());
        return std::nullopt;
    }
    return outline;
}

std::pair<std::vector<Vec2>, std::vector<Vec2>> ProcessEdgePoints(const std::vector<Vec2>& outline, float scale,
                                                                  float spacing) {
    std::pair<std::vector<Vec2>, std::vector<Vec2>> lists;
    auto& [path, edge] = lists;
    if (outline.empty())
        return lists;
    Vec2 middle(0);
    for (const Vec2& point : outline)
        middle += point;
    middle /= static_cast<float>(outline.size());
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Vec2 a = outline[index];
        const Vec2 b = outline[(index + 1) % outline.size()];
        const Vec2 scaledA = middle + (a - middle) * scale;
        const Vec2 scaledB = middle + (b - middle) * scale;
        // The count comes from the scaled edge and serves both lists, so equal indices mark the
        // same place on each. A scaled edge of 0.25 at a spacing of 0.1 gives ceil(2.5) = 3 steps,
        // at t = 0, 1/3 and 2/3; its end is the next edge's start. At least 1 step keeps a
        // zero-length edge from dividing by zero.
        const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(scaledA, scaledB) / spacing)));
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            path.push_back(scaledA + (scaledB - scaledA) * t);
            edge.push_back(a + (b - a) * t);
        }
    }
    path.push_back(path.front());
    edge.push_back(edge.front());
    return lists;
}

int FindNearestEdgePointIndex(Vec2 point, const std::vector<Vec2>& points, float& distance) {
    int nearest = -1;
    distance = std::numeric_limits<float>::infinity();
    for (std::size_t index = 0; index < points.size(); ++index) {
        const float away = glm::distance(point, points[index]);
        if (away < distance) {
            distance = away;
            nearest = static_cast<int>(index);
        }
    }
    return nearest;
}

// With 5 points, index 3 is the last distinct one: -1 gives 3 and 4 gives 0. Any negative index
// gives 3 too, so move by one step only.
int WrapIndex(int index, int count) {
    if (index < 0)
        return count - 2;
    return index >= count - 1 ? 0 : index;
}

int DirectionTowards(Vec2 pointer, const std::vector<Vec2>& points, int index) {
    const int count = static_cast<int>(points.size());
    const float toNext = glm::distance(pointer, points[WrapIndex(index + 1, count)]);
    const float toPrevious = glm::distance(pointer, points[WrapIndex(index - 1, count)]);
    return toNext < toPrevious ? 1 : -1;
}

Vec2 GetClosestPointOnSegment(Vec2 from, Vec2 to, Vec2 point) {
    return Engine::NearestOnSegment(point, from, to);
}

float AngleBetween(Vec2 first, Vec2 second) {
    constexpr float kShortest = 1e-5f;
    if (glm::length(first) <= kShortest || glm::length(second) <= kShortest)
        return 0;
    const float cosine = glm::dot(glm::normalize(first), glm::normalize(second));
    // Rounding can push the cosine just past 1, where acos gives NaN.
    return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

bool PullsBack(float pull, float threshold, float cooldown, float& timer) {
    // Falling back within the threshold clears the timer, so short tugs don't add up. With a
    // cooldown of 0.2 and frames of 0.06, the fourth pulling frame (0.24) turns the drill.
    if (pull <= threshold) {
        timer = 0;
        return false;
    }
    timer += Engine::Time::Delta();
    if (timer <= cooldown)
        return false;
    timer = 0;
    return true;
}

Vec2 TrailPoint(Vec2 from, Vec2 to, Vec2 position, float noise) {
    const Vec2 offset(Engine::Random::Range(-noise, noise), Engine::Random::Range(-noise, noise));
    return GetClosestPointOnSegment(from, to, position) + offset;
}

} // namespace Orvane::CuttingUtils
