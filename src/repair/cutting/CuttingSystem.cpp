/*
 * Lets a gear follow the pointer until it comes near a sprite's outline, then drags it along that
 * outline. In the follow state the gear sits under the pointer; within `snapDistance` it jumps to
 * the nearest outline point and traction begins. Traction moves it at limited speed while the left
 * button is held, feeds trail points to the line manager, and falls back to following once the
 * pointer is too far off.
 */
#include "repair/cutting/CuttingSystem.h"

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "repair/cutting/CutLineManager.h"
#include "repair/cutting/CuttingUtils.h"
#include "repair/cutting/GearController.h"

#include <fmt/format.h>

namespace Orvane {

using namespace CuttingUtils;
using Engine::Key;
using Engine::Input::IsHeld;

namespace {

constexpr float kPathScale = 1.2f;
constexpr float kPathSpacing = 0.1f;
constexpr float kPullThreshold = 120;
constexpr float kArrived = 0.01f;

} // namespace

void CuttingSystem::OnStart() {
    _mainCamera = Engine::Camera::Main();
    _gearController = Object().GetInChildren<GearController>();
    _cutLineManager = Object().GetInChildren<CutLineManager>();
    _edgePoints.clear();
    _originalEdgePoints.clear();
    if (!TargetspriteRenderer) {
        Log::Error("TargetspriteRenderer is null!");
        return;
    }
    // The two lists are read with the same index: the gear runs on the first, the trail is drawn
    // from the second.
    if (const auto outline = GetSpritePhysicsShapePoints(*TargetspriteRenderer))
        std::tie(_edgePoints, _originalEdgePoints) = ProcessEdgePoints(*outline, kPathScale, kPathSpacing);
    Log::Info(fmt::format("LoadEdgePointsFromSprite: edgePoints count = {}", _edgePoints.size()));
    Log::Info(fmt::format("InitializeCutting: edgePoints count = {}", _edgePoints.size()));
}

SceneObject& CuttingSystem::Gear() const {
    // Without a gear controller this object itself is what moves.
    return _gearController ? _gearController->Object() : Object();
}

void CuttingSystem::OnFrame() {
    if (!_mainCamera)
        _mainCamera = Engine::Camera::Main();
    if (!_mainCamera)
        return;
    const Vec2 pointer = _mainCamera->ScreenToWorld(Engine::Input::Pointer());
    if (_gearController)
        _gearController->SetRotation(IsHeld(Key::MouseLeft));
    if (_state == State::Follow)
        FollowStep(pointer);
    else
        TractionStep(pointer);
}

void CuttingSystem::FollowStep(Vec2 pointer) {
    Gear().Transform().SetPosition(Vec3(pointer, 0));
    float distance = 0;
    const int nearest = FindNearestEdgePointIndex(pointer, _edgePoints, distance);
    // Traction reads the outline without checking the index, so it is entered only with a valid
    // one.
    if (nearest < 0)
        return;
    Log::Info(fmt::format("Distance to nearest point: {:.3f}, Snap distance: {}", distance, snapDistance));
    if (distance >= snapDistance)
        return;
    _currentEdgeIndex = nearest;
    tractionDirection = DirectionTowards(pointer, _edgePoints, nearest);
    Gear().Transform().SetPosition(Vec3(_edgePoints[nearest], 0));
    _state = State::Traction;
    Log::Info("Switched to Traction state");
}

void CuttingSystem::TractionStep(Vec2 pointer) {
    // Measured from the system's own place, which is the gear's when the gear sits on this object.
    const Vec2 position(Transform().Position());
    if (glm::distance(pointer, position) > detachDistance) {
        _state = State::Follow;
        if (_cutLineManager)
            _cutLineManager->EndCutting();
        return;
    }
    if (!IsHeld(Key::MouseLeft)) {
        if (_cutLineManager)
            _cutLineManager->EndCutting();
        return;
    }
    // Only when not cutting yet, because StartCutting empties the trail. Releasing the button and
    // pressing again therefore begins a new one.
    if (_cutLineManager && !_cutLineManager->IsCutting())
        _cutLineManager->StartCutting();

    const int count = static_cast<int>(_edgePoints.size());
    int next = WrapIndex(_currentEdgeIndex + tractionDirection, count);
    const Vec2 from = _edgePoints[_currentEdgeIndex];
    Vec2 to = _edgePoints[next];
    // The angle is between the way ahead and the way to the pointer. On a pull back, the neighbour
    // on the other side becomes the goal, and `next`, `to` and the direction change together so
    // that the rest of the step uses one segment.
    if (PullsBack(AngleBetween(to - from, pointer - from), kPullThreshold, directionSwitchCooldown,
                  _directionSwitchTimer)) {
        next = WrapIndex(_currentEdgeIndex - tractionDirection, count);
        tractionDirection = -tractionDirection;
        to = _edgePoints[next];
    }

    const Vec2 target = GetClosestPointOnSegment(from, to, pointer);
    // The most the gear may move in this frame: at a speed of 5 and a frame of 0.02 s, 0.1 units.
    // A nearer target is reached exactly, which also keeps a zero vector away from the normalising
    // below.
    const float step = tractionSpeed * Time::Delta();
    Vec2 placed = target;
    if (glm::distance(target, position) <= step) {
        // The index moves on only when the segment's end is reached, not when the pointer stops
        // the gear halfway.
        if (glm::distance(target, to) < kArrived)
            _currentEdgeIndex = next;
    } else {
        placed = position + step * glm::normalize(target - position);
    }
    Gear().Transform().SetPosition(Vec3(placed, 0));

    const Vec2 edgeFrom = _originalEdgePoints[_currentEdgeIndex];
    const Vec2 edgeTo = _originalEdgePoints[next];
    // Just after the index has moved on, both ends are the same point and give no direction, so
    // that frame adds nothing to the trail.
    if (!_cutLineManager || edgeFrom == edgeTo)
        return;
    const Vec2 point = TrailPoint(edgeFrom, edgeTo, Vec2(Gear().Transform().Position()), _cutLineManager->noiseAmount);
    _cutLineManager->AddCutPoint(Vec3(point, 0));
}

} // namespace Orvane
