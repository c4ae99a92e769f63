// The obstacles, targets and hints of the lake, and the list of its finds.
#include "engine/core/Perlin.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "minigames/lake/LakeLineDrawer.h"
#include "minigames/lake/LakeLook.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

namespace Orvane {
namespace {

using Engine::PrimitiveBatch;

// Compared with a strict less-than, this refuses the eight cells around an obstacle, whose centres
// are 1 or about 1.41 away, and allows a cell 2 away.
constexpr float kObstacleSpacing = 1.5f; // Grid units that two obstacles keep between them.
constexpr int kFillAttemptsPerObstacle = 100;
constexpr float kTextPause = 2;      // Seconds an obstacle stays silent after it has spoken.
constexpr float kObstacleMemory = 6; // Seconds after its last hit that an obstacle begins to sink.

} // namespace

// Places obstacles in two passes: one candidate near the middle of each square of a coarse layout,
// which spreads them over the field, then random cells until the wanted number is reached or the
// tries run out.
void LakeLineDrawer::GenerateRandomObstacles() {
    _chance.Restart();
    obstacles.clear();
    // With no obstacles wanted, side would be 0 and the partition a division by zero; with a
    // single point there is no spacing to place them by.
    if (maxObstacleCount <= 0 || pointCount <= 1)
        return;
    // The smallest square layout with enough places: for 10 obstacles the root is about 3.16, so
    // side becomes 4 and the layout has 16 squares.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(maxObstacleCount))));
    const float partition = fieldSize / static_cast<float>(side);
    const float cell = Cell();
    const auto isFree = [this](Vec2 grid) {
        return std::ranges::none_of(obstacles, [&](const Obstacle& other) {
            return glm::distance(other.gridPosition, grid) < kObstacleSpacing;
        });
    };
    const auto onGrid = [this](float value) { return value >= 0 && value <= static_cast<float>(pointCount - 1); };
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const auto r = static_cast<float>(row);
            const auto q = static_cast<float>(column);
            // Swapping the arguments gives z a jitter of its own, except on the diagonal, where
            // row and column are equal and both come out the same.
            const float jitterX = Engine::Perlin(r * 0.5f, q * 0.5f);
            const float jitterZ = Engine::Perlin(q * 0.5f, r * 0.5f);
            // A noise value of 0.5 leaves the candidate in the middle of its square, and 0 moves
            // it back by 0.4 of a partition. With fieldSize 20, side 4 and noise 0.5, column 0
            // gives x = 5 * 0.5 - 10 = -7.5.
            const float x = partition * (q + 0.5f) - fieldSize / 2 + partition * (jitterX - 0.5f) * 0.8f;
            const float z = partition * (r + 0.5f) - fieldSize / 2 + partition * (jitterZ - 0.5f) * 0.8f;
            // Moves the candidate from field coordinates, centred on 0, to grid units counted from
            // the edge. With fieldSize 20 and a cell of 1, -7.5 becomes 2.5, which rounds to 2,
            // since halves go to the even number in the default rounding mode.
            const Vec2 grid(std::nearbyint((x + fieldSize / 2) / cell), std::nearbyint((z + fieldSize / 2) / cell));
            // Candidates that fall off the grid or too close to an earlier one are dropped, not
            // moved; the random pass makes up the number.
            if (onGrid(grid.x) && onGrid(grid.y) && isFree(grid))
                obstacles.push_back({.gridPosition = grid});
        }
    }
    // The rest at random, with a bound on the tries, so that a lake too small for them all still starts.
    const int wanted = maxObstacleCount;
    for (int attempt = 0; std::ssize(obstacles) < wanted && attempt < wanted * kFillAttemptsPerObstacle; ++attempt) {
        const Vec2 grid(_chance.Range(0, pointCount), _chance.Range(0, pointCount));
        if (isFree(grid))
            obstacles.push_back({.gridPosition = grid});
    }
    if (std::ssize(obstacles) < wanted)
        Log::Warning(fmt::format("The lake holds only {} of {} obstacles", obstacles.size(), wanted));
}

float LakeLineDrawer::LocalHeight(Vec2 local) const {
    return GetHeight(local.x, local.y, _time);
}

float LakeLineDrawer::FieldHeight(Vec2 local) const {
    // Takes the shown pan off before asking for the height: with a pan of 2 in x, local x 5 asks
    // for the height at 3. LocalHeight asks at the local place itself, with the same _time.
    const Vec2 pan = ShownOffset();
    return GetHeight(local.x - pan.x, local.y - pan.y, _time);
}

void LakeLineDrawer::CheckRippleCollisions(Vec2 ripplePos, float previousSpread, float spread, float currentTime) {
    // Obstacles come first, while a target reached by this same sweep still counts as not found;
    // otherwise the rocks beside it would no longer take its colour and influence.
    CheckObstacles(ripplePos, previousSpread, spread, currentTime);
    CheckTargets(ripplePos, previousSpread, spread, currentTime);
}

// A ring hits what its band, swept from `previousSpread` to `spread`, passes over within reach, and only in the window:
// a rock or a find beyond its edge is not drawn, so the player would never see what the ring met there.
void LakeLineDrawer::CheckObstacles(Vec2 ripplePos, float previousSpread, float spread, float now) {
    const float half = obstacleWidth / 2;
    // While a find is announced, in this sweep or still rising, the rocks rise without a word, so that one press says
    // one thing: the feeling's name, not "Nothing here." beside it.
    const bool isFindAnnounced =
        !targetTriggerRipples.empty() || std::ranges::any_of(targetPoints, [&](const auto& each) {
            return IsFoundBy(each, ripplePos, previousSpread, spread, now);
        });
    for (std::size_t index = 0; index < obstacles.size(); ++index) {
        Obstacle& obstacle = obstacles[index];
        const Vec2 place = LocalOf(obstacle.gridPosition);
        const float distance = glm::distance(ripplePos, place);
        // With previousSpread 2, spread 3 and obstacleWidth 1, rocks at distances between 1.5 and
        // 3.5 are hit, both ends excluded. Half the width is added on either side so that the ring
        // meets the rock's sides and not just its middle.
        if (!IsInWindow(place.x, place.y) || distance > rippleMaxRadius || distance <= previousSpread - half ||
            distance >= spread + half)
            continue;
        obstacle.lastRippleTime = now;
        // A sunken rock needs a visibility above 0 to start with, because UpdateObstacleVisibility
        // leaves a value of 0 as it is.
        if (obstacle.visibility <= 0) {
            obstacle.visibility = 0.2f;
            obstacle.riseProgress = 0;
            obstacle.colorFadeProgress = 0;
        } else if (obstacle.visibility < 1) {
            // A rock hit while partly visible does not start over; its rise is brought up to its
            // visibility if it lags behind, say from 0.3 to 0.6.
            obstacle.riseProgress = std::max(obstacle.riseProgress, obstacle.visibility);
        }
        const TargetPoint* nearest = nullptr;
        float nearestDistance = 0;
        for (const TargetPoint& target : targetPoints) {
            const float away = glm::distance(place, LocalOf(target.gridPosition));
            // Found targets no longer attract. Once all are found, nearest stays null and the rock
            // speaks its own text in the plain obstacle colour.
            if (!target.isFound && (!nearest || away < nearestDistance)) {
                nearest = &target;
                nearestDistance = away;
            }
        }
        float influence = 0;
        const std::string* text = &obstacle.displayText;
        Color color = obstacleColor;
        bool shake = false;
        if (nearest && nearestDistance <= targetInfluenceRadius) {
            // Falls evenly from the maximum at the target to 0 at the radius: with radius 10,
            // distance 4 and a maximum of 0.8 it is 0.6 * 0.8 = 0.48.
            influence = Engine::Clamp01(1 - nearestDistance / targetInfluenceRadius) * maxTargetInfluence;
            color = Engine::Lerp(collisionEffectColor, nearest->color, Engine::Clamp01(influence));
            // Only a pointer is kept, so ChooseHint has to return a string that lives on in the
            // target or the obstacle, never a temporary.
            text = &ChooseHint(*nearest, nearestDistance, obstacle.displayText);
            shake = nearestDistance <= VERY_CLOSE_DISTANCE;
        }
        // The bands of successive sweeps overlap, so one ring can hit the same rock in several
        // frames; the pause keeps it from speaking each time.
        if (!isFindAnnounced && now - obstacle.lastTextTime > kTextPause) {
            _texts.Speak(static_cast<std::ptrdiff_t>(index),
                         {place.x, FieldHeight(place) + obstacleHeight / 2, place.y}, *text, color, shake);
            obstacle.lastTextTime = now;
        }
        collisionEffects.push_back({place, now, influence});
    }
}

// Changes nothing, so CheckObstacles can ask in advance which targets this sweep will find, and
// CheckTargets then decides by the same rule. The band reaches half a unit beyond the sweep on
// both sides: from 2 to 3 it covers distances between 1.5 and 3.5.
bool LakeLineDrawer::IsFoundBy(const TargetPoint& target, Vec2 ripplePos, float previousSpread, float spread,
                               float now) const {
    constexpr float kHalfBand = 0.5f;
    const Vec2 place = LocalOf(target.gridPosition);
    const float distance = glm::distance(ripplePos, place);
    return !target.isFound && IsInWindow(place.x, place.y) && distance <= rippleMaxRadius &&
           distance > previousSpread - kHalfBand && distance < spread + kHalfBand &&
           target.lastTriggerTime < now - targetTriggerDuration;
}

void LakeLineDrawer::CheckTargets(Vec2 ripplePos, float previousSpread, float spread, float now) {
    for (TargetPoint& target : targetPoints) {
        if (!IsFoundBy(target, ripplePos, previousSpread, spread, now))
            continue;
        const Vec2 place = LocalOf(target.gridPosition);
        target.lastTriggerTime = now;
        // Set before the test for completion below, so that the last find counts itself. It also
        // stops later sweeps from finding the target again until ClearTargetButtons resets it.
        target.isFound = true;
        target.visibility = 0.2f;
        targetTriggerRipples.push_back({place, now});
        CreateTargetButton(target);
        _texts.Create({place.x, FieldHeight(place) + targetHeightOffset, place.y}, target.name, target.color, true);
        if (!target.foundDialogueNode.empty())
            _nodeLine.Request(target.foundDialogueNode);
        // Asked only after a new find, so the completion node is requested once per round, after
        // the node of the last target. If one sweep finds the last two targets, the first of them
        // still sees an unfound one.
        if (std::ranges::all_of(targetPoints, [](const TargetPoint& each) { return each.isFound; }))
            _nodeLine.Request(completionDialogueNode);
    }
}

const std::string& LakeLineDrawer::ChooseHint(const TargetPoint& target, float distance, const std::string& fallback) {
    const std::array<std::pair<float, const std::vector<std::string>*>, 6> bands{{
        {VERY_CLOSE_DISTANCE, &target.veryCloseTexts},
        {CLOSE_DISTANCE, &target.closeTexts},
        {MEDIUM_DISTANCE, &target.mediumTexts},
        {FAR_DISTANCE, &target.farTexts},
        {VERY_FAR_DISTANCE, &target.veryFarTexts},
        {std::numeric_limits<float>::infinity(), &target.extremelyFarTexts},
    }};
    // The bands are tried from near to far, so the distances must ascend. An empty list passes its
    // turn to the next wider band: a target in close reach without closeTexts speaks from
    // mediumTexts. The last band has no limit, so the fallback is used when every list from the
    // fitting band outwards is empty.
    for (const auto& [reach, texts] : bands)
        if (distance <= reach && !texts->empty())
            return (*texts)[static_cast<std::size_t>(_chance.Range(0, static_cast<int>(texts->size())))];
    return fallback;
}

void LakeLineDrawer::UpdateObstacleVisibility() {
    const float step = Engine::Time::Delta();
    const float now = LakeLook::Now();
    for (Obstacle& obstacle : obstacles) {
        // A time of 0 or less stands for a rock that no ring has met yet; it is held fully sunken.
        if (obstacle.lastRippleTime <= 0) {
            obstacle.visibility = obstacle.riseProgress = obstacle.colorFadeProgress = 0;
            continue;
        }
        // A further hit renews lastRippleTime and so puts off the sinking. Visibility sinks by 1 a
        // second, which takes a fully raised rock down in one second.
        if (now - obstacle.lastRippleTime > kObstacleMemory) {
            obstacle.visibility = std::max(obstacle.visibility - step, 0.0f);
            obstacle.riseProgress = std::max(obstacle.riseProgress - step, 0.0f);
        } else if (obstacle.visibility > 0) {
            // The rock rises faster than it appears: riseProgress goes from 0 to 1 in half a
            // second, while visibility needs 1.6 seconds from its starting 0.2.
            obstacle.visibility = std::min(obstacle.visibility + 0.5f * step, 1.0f);
            obstacle.riseProgress = std::min(obstacle.riseProgress + 2 * step, 1.0f);
        }
        obstacle.colorFadeProgress =
            obstacle.visibility > 0 ? std::min(obstacle.colorFadeProgress + 3 * step, 1.0f) : 0.0f;
    }
}

void LakeLineDrawer::UpdateTargetVisibility() {
    const float step = Engine::Time::Delta();
    const float now = LakeLook::Now();
    for (TargetPoint& target : targetPoints) {
        // ClearTargetButtons sets this time to -1, which brings a target back to the hidden state
        // below.
        if (target.lastTriggerTime > 0) {
            target.visibility = std::min(target.visibility + step * targetFadeInSpeed, 1.0f);
            // Swings to both sides of 1: a targetMaxScale of 1.5 gives a pulse between 0.5 and
            // 1.5. The scale follows it by a share of the gap, clamped so that a long frame cannot
            // overshoot.
            const float pulse = 1 + (targetMaxScale - 1) * std::sin(now * targetScaleSpeed);
            target.scale += (pulse - target.scale) * Engine::Clamp01(step * targetScaleSpeed);
        } else {
            target.visibility = 0;
            target.scale = 1;
        }
    }
}

void LakeLineDrawer::CreateTargetButton(TargetPoint& target) {
    if (!targetButtonTemplate || !targetButtonsParent)
        return;
    // The index comes from the element's address, so the target must be a reference into
    // targetPoints; a copy would give a meaningless number.
    const auto index = static_cast<std::size_t>(&target - targetPoints.data());
    // A button that still exists is shown again instead of being made twice. An entry whose button
    // is gone falls through and is replaced.
    if (const auto known = targetButtons.find(index); known != targetButtons.end() && known->second) {
        known->second->Object().SetActive(true);
        return;
    }
    const Ref<SceneObject> made = targetButtonTemplate->Instantiate(targetButtonsParent.Get());
    if (!made)
        return;
    if (const auto label = made->GetInChildren<Engine::Text>())
        LakeFloatingTexts::ShowKey(*label, target.name.empty() ? "目标" : target.name);
    if (const auto image = made->Get<Engine::Image>())
        image->SetColor(target.color);
    ReplaceWaitingRow(index, *made);
    const Ref<Engine::Button> button = made->Get<Engine::Button>();
    // The handler keeps the index, not a reference, and tests it on each click, because
    // targetPoints may have changed or shrunk since the button was made.
    if (button)
        button->clicked.Connect(*this, [this, index] {
            if (index < targetPoints.size())
                MoveToTarget(targetPoints[index]);
        });
    targetButtons[index] = button;
}

void LakeLineDrawer::AddWaitingRows() {
    _waitingRows.clear();
    if (!waitingRowTemplate || !targetButtonsParent)
        return;
    // Rows are stored under the target's index, the same key as for its button, so that
    // ReplaceWaitingRow can find the row to swap out.
    for (std::size_t index = 0; index < targetPoints.size(); ++index)
        if (!targetPoints[index].isFound)
            if (const Ref<SceneObject> row = waitingRowTemplate->Instantiate(targetButtonsParent.Get()))
                _waitingRows[index] = row;
}

void LakeLineDrawer::ReplaceWaitingRow(std::size_t target, SceneObject& button) {
    const auto waiting = _waitingRows.find(target);
    if (waiting == _waitingRows.end())
        return;
    if (const Ref<SceneObject> row = waiting->second) {
        // The button takes the row's place in the list before the row is hidden, so the finds keep
        // the order of targetPoints whatever order they are found in.
        button.SetSiblingIndex(row->SiblingIndex());
        row->SetActive(false); // out of the list's layout at once; it goes at the end of the frame
        row->Destroy();
    }
    _waitingRows.erase(waiting);
}

void LakeLineDrawer::MoveToTarget(const TargetPoint& target) {
    const Vec2 field = target.gridPosition * Cell() - fieldSize / 2;
    const float bound = PanBound(0.8f);
    BeginGlide();
    // The pan is the negative of the target's field position, which brings the target to the
    // middle. With a bound of 5, a target at 3 gives -3, and one at 8 stops at -5, short of the
    // middle.
    fieldOffset = {std::clamp(-field.x, -bound, bound), std::clamp(-field.y, -bound, bound)};
}

// Clears the progress as well as the list: all targets go back to not found. The parent's
// remaining children go too, so nothing else that should survive a reset may be placed under it.
void LakeLineDrawer::ClearTargetButtons() {
    for (const auto& [index, button] : targetButtons)
        if (button)
            button->Object().Destroy();
    targetButtons.clear();
    _waitingRows.clear();
    if (targetButtonsParent)
        for (SceneObject* child : targetButtonsParent->Children())
            child->Destroy();
    for (TargetPoint& target : targetPoints) {
        target.isFound = false;
        target.visibility = 0;
        target.scale = 1;
        target.lastTriggerTime = -1;
    }
}

void LakeLineDrawer::InitializeTargetButtons() {
    if (targetButtonTemplate && targetButtonsParent) {
        // Clearing comes first, because AddWaitingRows skips targets that are still marked as
        // found. Without a template or a parent neither step runs, and the finds stay as they are.
        ClearTargetButtons();
        AddWaitingRows();
    }
}

void LakeLineDrawer::ResetGame() {
    // Called here directly, since InitializeTargetButtons skips its own clearing when the template
    // or the parent is absent; the finds are thus reset in either case.
    ClearTargetButtons();
    ClearFloatingTexts();
    GenerateRandomObstacles();
    InitializeTargetButtons();
}

void LakeLineDrawer::DrawTargetPoints(PrimitiveBatch& batch) const {
    const Vec3 origin = Transform().Position();
    const glm::quat turn = glm::angleAxis(glm::radians(_time * rotationSpeed), Vec3(0, 1, 0));
    for (const TargetPoint& target : targetPoints) {
        const Vec2 place = LocalOf(target.gridPosition);
        if (!IsInWindow(place.x, place.y))
            continue;
        const float bob = floatAmplitude * std::sin(_time * floatFrequency);
        // The target floats above the wave at its place, and the bob is added on top, so it
        // follows the water while it swings by floatAmplitude up and down.
        const Vec3 center = origin + Vec3(place.x, targetHeightOffset + LocalHeight(place) + bob, place.y);
        const float size = targetSize * target.scale;
        // Targets not yet found pass through here too; their visibility is 0, so the colour is
        // multiplied down to nothing.
        const Color color = target.color * Engine::Clamp01(target.visibility);
        DrawWireCube(batch, center, turn, size * wireScale, color);
        switch (target.type) {
        case TargetType::Sphere:
            batch.Sphere(center, 0.8f * size, color);
            break;
        case TargetType::Cube:
            batch.Cube(center, turn, 0.8f * size, color);
            break;
        case TargetType::Torus:
            batch.Torus(center, turn * Vec3(0, 0, 1), 0.8f * size, 0.3f * size, color);
            break;
        }
    }
}

void LakeLineDrawer::DrawWireCube(PrimitiveBatch& batch, Vec3 position, const glm::quat& rotation, float size,
                                  const Color& color) const {
    // The corners lie at plus and minus 1, so size is half the length of an edge. In the edge list
    // the first four close one face, the next four the opposite face, and the last four join the
    // two; it depends on the order of the corners.
    const std::array<Vec3, 8> corners{
        {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}};
    constexpr std::array<std::pair<int, int>, 12> kEdges{
        {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}};
    const auto corner = [&](int index) { return position + rotation * (corners[index] * size); };
    for (const auto& [from, to] : kEdges)
        batch.Line(corner(from), corner(to), targetLineWidth, color);
}

void LakeLineDrawer::DrawObstacles(PrimitiveBatch& batch) const {
    const Vec3 origin = Transform().Position();
    const float half = obstacleWidth / 2;
    for (const Obstacle& obstacle : obstacles) {
        const Vec2 place = LocalOf(obstacle.gridPosition);
        if (obstacle.visibility <= 0 || !IsInWindow(place.x, place.y))
            continue;
        const float bottom = origin.y + LocalHeight(place);
        // The foot rides on the wave and the top grows from it: with obstacleHeight 2 and a
        // riseProgress of 0.25, the box stands 0.5 high.
        const float top = bottom + obstacleHeight * obstacle.riseProgress;
        // Both factors fade the lines, so a base alpha of 0.8 with visibility 0.5 and colour
        // progress 0.5 comes to 0.2.
        const Color color = obstacleColor.WithAlpha(obstacleColor.a * obstacle.visibility * obstacle.colorFadeProgress);
        const float x = origin.x + place.x;
        const float z = origin.z + place.y;
        const std::array<Vec2, 4> square{
            {{x - half, z - half}, {x + half, z - half}, {x + half, z + half}, {x - half, z + half}}};
        // Draws the outlines of the foot and the top; the remainder by 4 joins the last corner to
        // the first. The loop after it adds the four uprights.
        for (const float level : {bottom, top})
            for (std::size_t side = 0; side < 4; ++side)
                batch.Line({square[side].x, level, square[side].y},
                           {square[(side + 1) % 4].x, level, square[(side + 1) % 4].y}, lineWidth, color);
        for (const Vec2& edge : square)
            batch.Line({edge.x, bottom, edge.y}, {edge.x, top, edge.y}, lineWidth, color);
    }
}

void LakeLineDrawer::DrawCollisionEffects(PrimitiveBatch& batch) const {
    const Vec3 origin = Transform().Position();
    const float now = LakeLook::Now();
    for (const CollisionEffect& effect : collisionEffects) {
        const float progress = (now - effect.startTime) / collisionEffectDuration;
        // The more a target influenced the hit, the wider the rings spread, from the minimum
        // radius at influence 0 to the maximum at 1.
        const float reach =
            Engine::Lerp(minCollisionEffectRadius, maxCollisionEffectRadius, Engine::Clamp01(effect.targetInfluence)) *
            LakeLook::Smoothstep01(progress);
        const Vec3 center = origin + Vec3(effect.position.x, FieldHeight(effect.position), effect.position.y);
        const auto count = static_cast<float>(std::max(collisionEffectRingCount, 1));
        for (int ring = 1; ring <= collisionEffectRingCount; ++ring) {
            // The inner rings fade first. With three rings the fades begin at 0, 1/3 and 2/3 of
            // the effect and all end with it; at progress 2/3 the second ring has alpha 0.5. A
            // start stays below 1, so the division holds for the last ring too.
            const float start = static_cast<float>(ring - 1) / count;
            const float alpha = 1 - Engine::Clamp01((progress - start) / (1 - start));
            batch.Ring(center, {0, 1, 0}, reach * static_cast<float>(ring) / count, collisionEffectLineWidth / 2,
                       {1, 1, 1, alpha});
        }
    }
}

} // namespace Orvane
