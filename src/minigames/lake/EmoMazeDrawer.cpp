/*
 * Runs and paints a small wave field on which a marker walks. OnFrame reads the keys, which either
 * move playerPos or add a ripple, and drops ripples that have run out. Paint then works out the
 * height of each point from waves, obstacles and ripples, stores it in points, and draws spheres,
 * lines and marker from there. The waves run on a scaled clock, while ripples and the move
 * cooldown use the unscaled one.
 */
#include "minigames/lake/EmoMazeDrawer.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "minigames/lake/LakeLook.h"

#include <numbers>

namespace Orvane {
namespace {

using Engine::Key;

constexpr Color kPlayer{1, 235.0f / 255, 4.0f / 255, 1};

} // namespace

void EmoMazeDrawer::OnStart() {
    LakeLook::HasSpacing(pointCount, Object().Name());
}

void EmoMazeDrawer::OnFrame() {
    const float now = LakeLook::Now();
    time = now * timeScale;
    HandleInput();
    // A ripple lives through its swelling and its ring, so both times are added; with the duration
    // alone the ring would be cut short by rippleDelay.
    std::erase_if(ripples, [&](const Ripple& ripple) { return now - ripple.startTime > rippleDuration + rippleDelay; });
}

// A later key wins over an earlier one: right over left over down over up.
void EmoMazeDrawer::HandleInput() {
    const float now = LakeLook::Now();
    if (now - lastMoveTime < moveCooldown)
        return;
    using Engine::Input::IsHeld;
    glm::ivec2 direction{0};
    if (IsHeld(Key::W) || IsHeld(Key::Up))
        direction = {0, 1};
    if (IsHeld(Key::S) || IsHeld(Key::Down))
        direction = {0, -1};
    if (IsHeld(Key::A) || IsHeld(Key::Left))
        direction = {-1, 0};
    if (IsHeld(Key::D) || IsHeld(Key::Right))
        direction = {1, 0};
    if (direction == glm::ivec2(0))
        return;
    const glm::ivec2 target = playerPos + direction;
    // The cooldown starts with a step that succeeds; a refused step leaves lastMoveTime as it was.
    if (IsInBounds(target) && !IsBlocked(target)) {
        playerPos = target;
        lastMoveTime = now;
        return;
    }
    // The target may lie outside the field. GridToWorld does not clamp, so such a ripple starts
    // one cell beyond the edge.
    const Vec2 world = GridToWorld(target);
    AddRipple(world.x, world.y);
}

bool EmoMazeDrawer::IsInBounds(glm::ivec2 pos) const {
    return pos.x >= 0 && pos.x < pointCount && pos.y >= 0 && pos.y < pointCount;
}

// A distance of up to 1 covers the obstacle's own cell and its four direct neighbours; a diagonal
// neighbour, about 1.41 away, stays open.
bool EmoMazeDrawer::IsBlocked(glm::ivec2 pos) const {
    return std::ranges::any_of(obstacles,
                               [&](glm::ivec2 obstacle) { return glm::distance(Vec2(obstacle), Vec2(pos)) <= 1; });
}

void EmoMazeDrawer::AddRipple(float x, float z) {
    ripples.push_back({{x, z}, LakeLook::Now(), rippleDelay});
}

Vec2 EmoMazeDrawer::GridToWorld(glm::ivec2 pos) const {
    // The points span the field from edge to edge: with fieldSize 10 and 11 points a cell is 1,
    // column 0 lies at -5 and column 10 at 5. A single point would otherwise divide by zero.
    const float cell = pointCount > 1 ? fieldSize / static_cast<float>(pointCount - 1) : 0;
    return Vec2(-fieldSize / 2) + Vec2(pos) * cell;
}

float EmoMazeDrawer::GetHeight(float x, float z, float currentTime) const {
    return LakeLook::Octaves(x, z, currentTime, noiseScale, waveSpeed) * waveHeight;
}

// A bump that swells at the centre, then a ring that runs outwards.
EmoMazeDrawer::RippleResult EmoMazeDrawer::GetRippleEffect(float x, float z, float currentTime) const {
    RippleResult result;
    for (const Ripple& ripple : ripples) {
        const float age = currentTime - ripple.startTime;
        const float distance = glm::distance(ripple.position, Vec2(x, z));
        if (age < ripple.delay) {
            // A quarter of a sine wave, from 0 at the start to full strength at the end of the
            // delay. With a delay of 0.25, an age of 0.125 gives about 0.71 of the strength,
            // fading with distance.
            result.heightOffset += std::sin(age / ripple.delay * std::numbers::pi_v<float> * 0.5f) * rippleStrength *
                                   std::exp(-rippleSharpness * distance);
            continue;
        }
        result.heightOffset += RingLift(distance, age - ripple.delay);
    }
    return result;
}

void EmoMazeDrawer::Paint(Engine::Painter& painter) {
    if (!view || pointCount < 2)
        return;
    const auto count = static_cast<std::size_t>(pointCount);
    points.resize(count * count);
    const float now = LakeLook::Now();
    _batch.Begin(*view, painter.PixelsPerUnit());
    for (int row = 0; row < pointCount; ++row) {
        for (int column = 0; column < pointCount; ++column) {
            const Vec2 world = GridToWorld({column, row});
            float height = GetHeight(world.x, world.y, time);
            if (IsNearObstacle({column, row}))
                height += playerBounceHeight;
            height += GetRippleEffect(world.x, world.y, now).heightOffset;
            const Vec3 point(world.x, height, world.y);
            points[static_cast<std::size_t>(column) + static_cast<std::size_t>(row) * count] = point;
            const LakeLook::Tint tint = LakeLook::PointTint(height, waveHeight);
            _batch.Sphere(point, pointSize * tint.size, tint.color);
        }
    }
    // The lines need the final heights of both their ends, so they wait until the loops above have
    // filled all the points.
    LakeLook::JoinNeighbours(points, count, [&](Vec3 a, Vec3 b) { DrawLine(_batch, a, b); });
    if (IsInBounds(playerPos)) {
        // The stored point already includes waves, ripples and any raised ground, so the marker
        // rides on them without a calculation of its own.
        const Vec3 standing =
            points[static_cast<std::size_t>(playerPos.x) + static_cast<std::size_t>(playerPos.y) * count];
        _batch.Sphere(standing + Vec3(0, 0.3f, 0), pointSize * 1.5f, kPlayer);
    }
    _batch.Paint(painter);
}

void EmoMazeDrawer::DrawLine(Engine::PrimitiveBatch& batch, Vec3 a, Vec3 b) const {
    LakeLook::DrawLine(batch, a, b, lineWidth, waveHeight);
}

} // namespace Orvane
