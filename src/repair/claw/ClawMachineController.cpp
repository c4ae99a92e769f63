/*
 * Runs a grab as one routine whose steps each wait for the one before. Space or a call to
 * GrabTarget chooses the target and starts GrabSequence. Its busy flags turn away further grabs,
 * so that _currentTarget stays the same until the claw is home. The steps measure the target's
 * sprite and the claw's parts afresh, and the way back leads to the position and scale that
 * OnStart stored.
 */
#include "repair/claw/ClawMachineController.h"

#include "engine/core/Input.h"
#include "engine/tween/Tweens.h"
#include "game/panels/UIManager.h"

#include <algorithm>

namespace Orvane {
namespace {

using Engine::Ease;
using Engine::Tween;
using Engine::Tweens::Sequence;

constexpr float kOpenMargin = 0.5f; ///< Beyond the target's left edge and above its top, before going down.
constexpr float kPause = 0.5f;

Tween Linear(Tween tween) {
    return tween.WithEase(Ease::Linear);
}

} // namespace

void ClawMachineController::OnStart() {
    _startPosition = Transform().Position();
    _startScale = Transform().LocalScale();
    _hint = Object().Find(kHintObjName);
    ShowHintWhileSpaceWouldGrab();
}

void ClawMachineController::OnFrame() {
    // Space pressed while a panel is open is the panel's, as every press is.
    const Ref<UIManager> ui = UIManager::Instance();
    if (Engine::Input::WasPressed(Engine::Key::Space) && !(ui && ui->IsPopupOpen()))
        GrabTarget(target);
    // Asked again each frame, since the target, its parent and the busy flags can all change
    // between frames.
    ShowHintWhileSpaceWouldGrab();
}

bool ClawMachineController::IsHeld(const Ref<SceneObject>& grabbed) const {
    return grabbed && grabbed->Parent() == &Object();
}

void ClawMachineController::ShowHintWhileSpaceWouldGrab() const {
    if (_hint)
        _hint->SetActive(!IsBusy() && target && !IsHeld(target));
}

void ClawMachineController::GrabTarget(Ref<SceneObject> grabbed) {
    if (IsBusy() || !grabbed || IsHeld(grabbed))
        return;
    _currentTarget = grabbed;
    StartRoutine(GrabSequence());
}

Routine ClawMachineController::GrabSequence() {
    _isGrabbing = true;
    _isMoving = true;
    co_await MoveToPosition(_currentTarget->Transform().Position());
    co_await AdjustPositionAndClaws();
    co_await Descend();
    co_await Seconds(kPause);
    co_await AdjustClawsForGrab();
    // From here the target follows the claw's scale and moves, and IsHeld refuses to grab it
    // again.
    _currentTarget->SetParent(&Object());
    co_await Seconds(kPause);
    co_await Ascend();
    co_await Seconds(kPause);
    co_await ReturnToInitialPosition();
    _isGrabbing = false;
    _isMoving = false;
}

std::optional<Engine::Rect> ClawMachineController::TargetBounds() const {
    if (!_currentTarget)
        return std::nullopt;
    const Ref<Engine::SpriteRenderer> picture = _currentTarget->Get<Engine::SpriteRenderer>();
    return picture ? std::optional(picture->WorldBounds()) : std::nullopt;
}

Tween ClawMachineController::MoveToPosition(Vec3 position) {
    const auto bounds = TargetBounds();
    // The x passed in is ignored in favour of the middle of the target, which is why
    // AdjustPositionAndClaws can pass 0.
    return bounds ? MoveTo({bounds->Center().x, position.y, position.z}) : Tween();
}

Tween ClawMachineController::MoveTo(Vec3 goal) {
    const float seconds = glm::distance(Transform().Position(), goal) / moveSpeed;
    return Linear(Engine::Tweens::Move(Transform(), goal, seconds));
}

Routine ClawMachineController::AdjustPositionAndClaws() {
    const auto bounds = TargetBounds();
    if (!bounds)
        co_return;
    const float leftOffset = leftClaw->Transform().Position().x - (bounds->min.x - kOpenMargin);
    // The claw's height that puts topEdge the margin above the target. With the claw at 5, topEdge
    // at 6 and the target's top at 3 it is 2.5, and topEdge comes to 3.5.
    const float height = bounds->max.y - topEdge->Transform().Position().y + kOpenMargin + Transform().Position().y;
    // The claw already stands over the target's middle, so only its height changes and leftOffset
    // still holds afterwards.
    co_await MoveToPosition({0, height, Transform().Position().z});
    co_await ExtendClaws(leftOffset);
}

Tween ClawMachineController::ExtendClaws(float amount) {
    // Closing, a half stops at the middle rather than pass through the other.
    const float leftX = leftClaw->Transform().LocalPosition().x;
    const float rightX = rightClaw->Transform().LocalPosition().x;
    // The amount is negative when closing. A left half at -0.5 told to move by -0.8 would reach
    // 0.3, and stops at 0 instead.
    const float seconds = std::abs(amount) / clawExtendSpeed;
    return Sequence(*this)
        .Join(Linear(Engine::Tweens::MoveLocalX(leftClaw->Transform(), std::min(leftX - amount, 0.0f), seconds)))
        .Join(Linear(Engine::Tweens::MoveLocalX(rightClaw->Transform(), std::max(rightX + amount, 0.0f), seconds)));
}

Tween ClawMachineController::Descend() {
    // The x scale alone sets the time: from 1 down to 0.8 at speed 2 takes 0.1 seconds.
    const float seconds = (_startScale.x - _startScale.x * minScale) / scaleSpeed;
    return Linear(Engine::Tweens::Scale(Transform(), _startScale * minScale, seconds));
}

Tween ClawMachineController::AdjustClawsForGrab() {
    const auto bounds = TargetBounds();
    // Measured anew because the shrinking in Descend has drawn the halves towards the claw's
    // middle.
    return bounds ? ExtendClaws(leftClaw->Transform().Position().x - (bounds->min.x - grabOffset)) : Tween();
}

Tween ClawMachineController::Ascend() {
    const float seconds = (_startScale.x - Transform().LocalScale().x) / scaleSpeed;
    return Linear(Engine::Tweens::Scale(Transform(), _startScale, seconds));
}

Routine ClawMachineController::ReturnToInitialPosition() {
    const Vec3 here = Transform().Position();
    // Height first, then sideways, both at the present depth.
    co_await MoveTo({here.x, _startPosition.y, here.z});
    co_await MoveTo({_startPosition.x, _startPosition.y, here.z});
}

} // namespace Orvane
