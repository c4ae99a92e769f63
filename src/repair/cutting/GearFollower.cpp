/*
 * Drives the drill through one cut, from snapping onto the path to fading out the picture. Init
 * must run first: it builds the paired point lists, the path length and the saved pose of the
 * picture. GearUpdate then runs FollowStep or TractionStep, refreshes the trail and ends with
 * ShowFeedback, which shakes the drill about targetPosition. Traction moves along edgePoints while
 * the trail is laid at the same index of originalEdgePoints. AddCutProgress reports progress and
 * completion to the manager, FinishCutting plays the ending, and OnDestroy stops everything and
 * puts the picture back.
 */
#include "repair/cutting/GearFollower.h"

#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/RepairRegistry.h"
#include "game/audio/AudioManager.h"
#include "repair/cutting/CuttingManager.h"
#include "repair/cutting/CuttingUtils.h"

#include <fmt/format.h>

namespace Orvane {

namespace Tweens = Engine::Tweens;
namespace Random = Engine::Random;
using Engine::Key;
using Engine::Input::IsHeld;
using namespace CuttingUtils;

namespace {

constexpr int kDrillSortingOrder = 5;
constexpr int kCutLineSortingOrder = 1;
constexpr float kClosingGap = 0.01f;
constexpr float kPathSpacing = 0.1f;
// In world units. A target this close to the segment's end counts as arrival, so rounding can't
// hold the drill on one segment.
constexpr float kArrived = 0.01f;
// Degrees the path turns at a point before TractionStep uses its corner settings.
constexpr float kSharpCorner = 60;
constexpr float kShortest = 1e-5f;
constexpr float kSparkSpeed = 10;
constexpr float kContinuousShare = 0.7f;

std::string Text(Vec2 point) {
    return fmt::format("({:.2f}, {:.2f})", point.x, point.y);
}

Vec2 Flat(Vec3 point) {
    return {point.x, point.y};
}

Ref<CuttingManager> Manager() {
    return FixSystem::SystemDic().Get<CuttingManager>();
}

} // namespace

void GearFollower::Init(Ref<Engine::SpriteRenderer> target) {
    if (const auto drill = Object().Get<Engine::SpriteRenderer>())
        drill->color = Color::White();
    targetSpriteRenderer = target;
    mainCamera = Engine::Camera::Main();
    // Needs targetSpriteRenderer, set above, and must come before the length is summed. The length
    // is that of the enlarged path, the same one cutLength is measured on.
    BuildOutline();
    totalEdgeLength = 0;
    for (std::size_t index = 1; index < edgePoints.size(); ++index)
        totalEdgeLength += glm::distance(edgePoints[index - 1], edgePoints[index]);
    if (cutLineRenderer)
        CutTrail::Prepare(*cutLineRenderer, cutLineWidth, kCutLineSortingOrder);
    SetLight(0);
    if (target) {
        // Saved before any shake or cut-out moves the picture; ShowFeedback, FinishCutting and
        // RestoreTarget all work from this pose.
        originalTargetPosition = target->Transform().Position();
        originalTargetRotation = target->Transform().LocalAngles();
        originalTargetScale = target->Transform().LocalScale();
    }
    _trail.width = cutLineWidth;
    _trail.pieceDuration = segmentDuration;
    _trail.delay = cutLineDelay;
    if (cutLineRenderer)
        _trail.sortingLayer = cutLineRenderer->sortingLayer;
    isCutting = isInTractionMode = false;
    if (sparkVFX)
        sparkVFX->Stop();
}

void GearFollower::BuildOutline() {
    edgePoints.clear();
    originalEdgePoints.clear();
    if (!targetSpriteRenderer) {
        Log::Error("targetSpriteRenderer 为空");
        return;
    }
    const std::optional<std::vector<Vec2>> shape = GetSpritePhysicsShapePoints(*targetSpriteRenderer);
    if (!shape)
        return;
    Log::Info(fmt::format("原始形状点数量: {}", shape->size()));

    const Vec2 middle = Flat(targetSpriteRenderer->Transform().Position());
    const Engine::Rect bounds = targetSpriteRenderer->WorldBounds();
    // The farthest a point may lie from the picture's position. Bounds of 2 by 1 at a scale of 1.2
    // give 2 * 1.2 = 2.4.
    const float reach = std::max(bounds.Size().x, bounds.Size().y) * edgePointsScale;
    Log::Info("精灵世界坐标: " + Text(middle));
    Log::Info(fmt::format("精灵局部边界: 中心={}, 大小={}", Text(bounds.Center()), Text(bounds.Size())));
    Log::Info(fmt::format("缩放后边界: 最大={:.2f}, 最小={:.2f}", reach,
                          std::min(bounds.Size().x, bounds.Size().y) * edgePointsScale));

    // Pulls a point beyond reach straight back onto the circle of that radius. The division
    // happens only when away exceeds reach, so away isn't zero there.
    const auto clamp = [&](Vec2 point) {
        const float away = glm::distance(point, middle);
        return away <= reach ? point : middle + (point - middle) / away * reach;
    };
    const auto enlarge = [&](Vec2 point) { return clamp(middle + (point - middle) * edgePointsScale); };
    for (std::size_t index = 0; index < shape->size(); ++index) {
        const Vec2 a = clamp((*shape)[index]);
        const Vec2 b = clamp((*shape)[(index + 1) % shape->size()]);
        const Vec2 pathA = enlarge(a);
        const Vec2 pathB = enlarge(b);
        // One step count, taken from the enlarged edge, fills both lists. They must stay the same
        // length, since the trail looks up originalEdgePoints with indices of edgePoints.
        const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(pathA, pathB) / kPathSpacing)));
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            edgePoints.push_back(clamp(pathA + (pathB - pathA) * t));
            originalEdgePoints.push_back(clamp(a + (b - a) * t));
        }
    }
    // WrapIndex skips the last point as a repeat of the first, so the lists need one. It is added
    // unless the ends already lie within the gap.
    if (glm::distance(edgePoints.front(), edgePoints.back()) > kClosingGap) {
        edgePoints.push_back(edgePoints.front());
        originalEdgePoints.push_back(originalEdgePoints.front());
    }
    Log::Info(fmt::format("生成的边缘点数量: {}", edgePoints.size()));
    Log::Info("第一个边缘点世界坐标: " + Text(edgePoints.front()));
    Log::Info("最后一个边缘点世界坐标: " + Text(edgePoints.back()));
}

void GearFollower::GearUpdate() {
    if (!mainCamera)
        mainCamera = Engine::Camera::Main();
    if (!mainCamera)
        return;
    const Vec2 pointer = mainCamera->ScreenToWorld(Engine::Input::Pointer());
    // The gear spins whenever the button is held, in either state, whether or not it is cutting.
    if (IsHeld(Key::MouseLeft))
        Transform().SetLocalAngle(Transform().LocalAngle() - 360 * Time::Delta());
    if (currentState == State::Follow)
        FollowStep(pointer);
    else
        TractionStep(pointer);
    RefreshCutLine();
    // Comes last because it places the drill from the targetPosition that this frame's step has
    // just set.
    ShowFeedback();
}

void GearFollower::FollowStep(Vec2 pointer) {
    // The drill sits right on the pointer until it snaps. Snapping needs only nearness, not the
    // button.
    Transform().SetPosition(Vec3(pointer, 0));
    isInTractionMode = false;
    float distance = 0;
    const int nearest = FindNearestEdgePointIndex(pointer, edgePoints, distance);
    if (nearest < 0)
        return;
    Log::Info(fmt::format("最近边缘点索引: {}, 距离: {:.3f}", nearest, distance));
    Log::Info("最近边缘点位置: " + Text(edgePoints[nearest]));
    Log::Info(fmt::format("当前snapDistance: {}", snapDistance));
    if (distance >= snapDistance)
        return;

    currentEdgeIndex = nearest;
    // Picks the first way round from the side the pointer leans to; later only a sustained pull
    // back changes it.
    tractionDirection = DirectionTowards(pointer, edgePoints, nearest);
    targetPosition = Vec3(edgePoints[nearest], 0);
    Transform().SetPosition(targetPosition);
    currentState = State::Traction;
    isInTractionMode = true;
    if (const auto drill = Object().Get<Engine::SpriteRenderer>())
        drill->sortingOrder = kDrillSortingOrder;
}

void GearFollower::TractionStep(Vec2 pointer) {
    // The position still carries last frame's shake. Without taking it off, the shake would enter
    // the distance tests and build up in the movement.
    const Vec2 unshaken = Flat(Transform().Position() - shakeOffset);
    // Letting go or straying too far pauses the cut but keeps the Traction state and the index, so
    // the drill waits on the path and resumes from there.
    if (glm::distance(pointer, unshaken) > detachDistance || !IsHeld(Key::MouseLeft)) {
        StopCutting();
        return;
    }
    if (!isCutting)
        StartCutting();

    const int count = static_cast<int>(edgePoints.size());
    int next = WrapIndex(currentEdgeIndex + tractionDirection, count);
    const Vec2 from = edgePoints[currentEdgeIndex];
    Vec2 to = edgePoints[next];
    // The angle between the way to the next point and the way to the pointer, both from the
    // current point: 0 is straight ahead, 180 straight back.
    const float pull = AngleBetween(to - from, pointer - from);
    const Vec2 previous = edgePoints[WrapIndex(currentEdgeIndex - tractionDirection, count)];
    // At a corner the drill turns back more readily and moves faster. A square corner turns by 90,
    // above 60, so a pull of over 90 degrees for more than 0.05 s reverses it; on a straight run
    // it takes over 120 degrees for directionSwitchCooldown.
    const bool sharp = AngleBetween(to - from, from - previous) > kSharpCorner;
    const float threshold = sharp ? 90 : 120;
    const float speedFactor = sharp ? 1.5f : 1;
    const float cooldown = sharp ? 0.05f : directionSwitchCooldown;
    if (PullsBack(pull, threshold, cooldown, directionSwitchTimer)) {
        // Takes the point behind, so it must be worked out before the direction flips.
        next = WrapIndex(currentEdgeIndex - tractionDirection, count);
        tractionDirection = -tractionDirection;
        to = edgePoints[next];
    }

    // The drill heads for the spot on the current segment nearest the pointer, so a pointer held
    // beside the middle of a segment doesn't carry it to the end.
    const Vec2 target = GetClosestPointOnSegment(from, to, pointer);
    // At a speed of 2 and a frame of 0.02 this is 0.04, or 0.06 at a sharp corner.
    const float step = speedFactor * tractionSpeed * Time::Delta();
    if (glm::distance(target, unshaken) <= step) {
        targetPosition = Vec3(target, 0);
        // Runs before the index moves on, so the point recorded as cut is the one this segment
        // starts from.
        AddCutProgress(from, target);
        if (glm::distance(target, to) < kArrived)
            currentEdgeIndex = next;
    } else {
        // The distance is more than step here, so normalize isn't given a zero vector.
        targetPosition = Vec3(unshaken + step * glm::normalize(target - unshaken), 0);
    }
    Transform().SetPosition(targetPosition + shakeOffset);
    AddTrailPoint(next);
    AimSparks(unshaken, target);
}

// TractionStep calls this on the first frame of each spell of cutting, as isCutting then stays set
// until the cut is paused or finished.
void GearFollower::StartCutting() {
    isCutting = true;
    if (cutLineRenderer)
        cutLineRenderer->positions.clear();
    if (sparkVFX)
        sparkVFX->Play();
    SetCuttingParam(true);
}

// Called on every frame of a pause, so it must stand being repeated. Progress, cut points and
// trail are kept.
void GearFollower::StopCutting() {
    isCutting = false;
    if (sparkVFX)
        sparkVFX->Stop();
    SetCuttingParam(false);
    SetLight(0);
}

void GearFollower::AddCutProgress(Vec2 from, Vec2 target) {
    cutLength += glm::distance(from, target);
    cutEdgeIndices.insert(currentEdgeIndex);
    // Going back over a stretch adds its length again, and the share isn't capped here. That is
    // why completion also asks for an unbroken run of points, which the set holds once each.
    const float progress = cutLength / totalEdgeLength;
    if (const auto manager = Manager())
        manager->UpdateCutProgress(progress);
    if (isCutComplete || progress < cutCompletionThreshold)
        return;
    const int count = static_cast<int>(edgePoints.size());
    const bool continuous = IsContinuous(cutEdgeIndices, count);
    Log::Info(fmt::format("连续切割检查: {}, 已切割点数: {}, 总点数: {}", continuous ? "True" : "False",
                          cutEdgeIndices.size(), count));
    if (!continuous)
        return;
    // Set before the manager is told, so completion is reported once even if later calls reach
    // this method.
    isCutComplete = true;
    if (const auto manager = Manager())
        manager->OnCutComplete();
}

bool GearFollower::IsContinuous(const std::set<int>& cutIndices, int count) {
    const int cut = static_cast<int>(cutIndices.size());
    if (cut < 2)
        return false;
    int longest = 1;
    // Counts the run through each cut point: forward includes the point itself, backward the ones
    // before it. With 11 points and 2 to 9 cut, each start finds 8, and 8/11 = 0.73 passes; with 2
    // to 8 cut, 7/11 = 0.64 fails.
    for (const int start : cutIndices) {
        int forward = 1;
        // The bound by cut ends the loop even if every index is in the set.
        while (forward < cut && cutIndices.contains((start + forward) % count))
            ++forward;
        int backward = 0;
        // Adding count first keeps the left side positive, since % of a negative number is
        // negative in C++.
        while (backward < cut - 1 && cutIndices.contains((start + count - 1 - backward) % count))
            ++backward;
        longest = std::max(longest, forward + backward);
    }
    const float share = static_cast<float>(longest) / static_cast<float>(count);
    Log::Info(fmt::format("最大连续切割点数: {}, 总点数: {}, 比例: {:.1f}%", longest, count, share * 100));
    return share >= kContinuousShare;
}

void GearFollower::AddTrailPoint(int nextIndex) {
    const Vec2 from = originalEdgePoints[currentEdgeIndex];
    const Vec2 to = originalEdgePoints[nextIndex];
    // On the frame the drill arrives, currentEdgeIndex already equals nextIndex, so there is no
    // edge to lay a point on.
    if (from == to)
        return;
    // Projects the drill's place on the enlarged path onto the matching true edge. It uses
    // targetPosition, which is free of shake.
    const Vec3 point(TrailPoint(from, to, Flat(targetPosition), noiseAmount), 0);
    // When the trail takes no point, the light and sparks stay at the last one.
    if (!_trail.Add(point, Object()))
        return;
    if (cutLight)
        cutLight->Transform().SetPosition(point);
    if (sparkVFX)
        sparkVFX->Transform().SetPosition(point);
}

void GearFollower::AimSparks(Vec2 from, Vec2 to) const {
    if (!sparkVFX)
        return;
    const Vec2 way = to - from;
    const Vec2 d = glm::length(way) <= kShortest ? Vec2(0) : glm::normalize(way);
    // A quarter turn from the way of travel, to the right for direction 1 and to the left for -1,
    // so sparks fly to the same side of the outline both ways. Travel (1, 0) with 1 and (-1, 0)
    // with -1 both give (0, -10).
    sparkVFX->velocity = (tractionDirection == 1 ? Vec2(d.y, -d.x) : Vec2(-d.y, d.x)) * kSparkSpeed;
}

void GearFollower::ShowFeedback() {
    if (isInTractionMode && isCutting) {
        shakeOffset = Vec3(Random::InsideUnitCircle() * shakeAmount, 0);
        Transform().SetPosition(targetPosition + shakeOffset);
        // Shaking about the saved position keeps the picture from drifting. After completion it is
        // left alone, as the shake would overwrite the pose FinishCutting gives it.
        if (!isCutComplete && targetSpriteRenderer) {
            const Vec2 shaken = Flat(originalTargetPosition) + Random::InsideUnitCircle() * targetShakeAmount;
            targetSpriteRenderer->Transform().SetPosition(Vec3(shaken, originalTargetPosition.z));
        }
        // The light flickers with the shake: an offset of 0.03 out of 0.05 gives 1.5 * 0.6 = 0.9.
        SetLight(lightMaxIntensity * glm::length(shakeOffset) / shakeAmount);
        return;
    }
    // Cleared so that the next TractionStep subtracts nothing from a drill that stands still.
    shakeOffset = Vec3(0);
    if (isInTractionMode)
        Transform().SetPosition(targetPosition);
    SetLight(0);
}

void GearFollower::SetLight(float intensity) const {
    if (!cutLight)
        return;
    cutLight->intensity = intensity;
    cutLight->SetEnabled(intensity > 0);
}

void GearFollower::SetCuttingParam(bool cutting) const {
    if (const auto audio = Kit::AudioManager::Instance())
        audio->SetSfxParam(std::string(kDrillSound), kCuttingParam, cutting ? 1 : 0);
}

void GearFollower::FinishCutting() {
    // The drill is stepped no more after this, so whatever cutting shows must end here.
    isCutting = false;
    SetLight(0);
    if (sparkVFX)
        sparkVFX->Stop();
    SetCuttingParam(false);
    const float tilt = Random::Range(-cutCompleteTiltAngle, cutCompleteTiltAngle);
    const Vec2 offset = Random::InsideUnitCircle() * cutCompleteOffset;
    if (const auto manager = Manager()) {
        manager->StopCutTextFlicker();
        manager->SetCutTextVisible(false);
    }
    Kit::PlaySfxIfAudio("event:/ActionFB/mod_cutout");
    if (!targetSpriteRenderer)
        return;

    auto& picture = targetSpriteRenderer->Transform();
    picture.SetLocalAngles({0, 0, tilt});
    // Starts from the saved position, which drops whatever shake the picture last had.
    picture.SetPosition(originalTargetPosition + Vec3(offset, 0));
    // With the default times the wait, growth, second wait and fade take 1 s each, so UpdateModule
    // is called after 4 s. The drill's fade is joined to the picture's and runs beside it.
    auto fade = Tweens::Sequence(*this)
                    .AppendWait(cutCompleteDelay)
                    .Append(Tweens::Scale(picture, originalTargetScale * cutCompleteScale, scaleUpDuration)
                                .WithEase(Engine::Ease::OutQuad))
                    .AppendWait(fadeOutDelay)
                    .Append(Tweens::Fade(*targetSpriteRenderer, 0, fadeOutDuration));
    if (const auto drill = Object().Get<Engine::SpriteRenderer>())
        fade = fade.Join(Tweens::Fade(*drill, 0, fadeOutDuration));
    cutCompleteSequence = fade.AppendCall([] {
        if (const auto manager = Manager())
            manager->UpdateModule();
    });
}

void GearFollower::ClearCutLine() {
    if (!cutLineRenderer)
        return;
    cutLineRenderer->positions.clear();
    Object().Destroy();
}

void GearFollower::OnDestroy() {
    // Must come before RestoreTarget: a running sequence could go on scaling or fading the
    // restored picture, and would still release the module at its end.
    cutCompleteSequence.Kill();
    StopRoutines();
    SetLight(0);
    if (sparkVFX)
        sparkVFX->Stop();
    if (cutLineRenderer)
        cutLineRenderer->positions.clear();
    if (const auto audio = Kit::AudioManager::Instance())
        audio->StopSfx(std::string(kDrillSound), Engine::StopMode::Immediate);
    RestoreTarget();
    isCutting = isInTractionMode = isCutComplete = false;
    currentState = State::Follow;
    _trail.Clear();
    cutEdgeIndices.clear();
    edgePoints.clear();
    originalEdgePoints.clear();
}

// Undoes the shake and the cut-out from the pose Init saved. Alpha isn't saved, so it is set to 1.
void GearFollower::RestoreTarget() const {
    if (!targetSpriteRenderer)
        return;
    auto& picture = targetSpriteRenderer->Transform();
    picture.SetPosition(originalTargetPosition);
    picture.SetLocalAngles(originalTargetRotation);
    picture.SetLocalScale(originalTargetScale);
    targetSpriteRenderer->color.a = 1;
}

} // namespace Orvane
