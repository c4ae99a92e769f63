/*
 * Each active frame ends a cooldown that has run out, places the indicator, and then, unless
 * locked, drifts the object and picks the target under the pointer. currentTarget links the steps:
 * Pick or SetIndicatorTarget writes it and UpdateIndicator reads it, so the frame drawn shows what
 * was picked a frame earlier. Drift and Pick both read the pointer through ViewPoint, and do
 * nothing when there is no main camera.
 */
#include "minigames/eye/MouseFollowAndZoom.h"

#include "engine/core/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RectCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointing.h"
#include "engine/ui/UiRect.h"
#include "framework/events/EnumEventSystem.h"
#include "game/dialogue/BubbleKeepClear.h"
#include "minigames/eye/EyeSystem.h"
#include "minigames/eye/EyeTarget.h"

#include <fmt/format.h>

namespace Orvane {

void MouseFollowAndZoom::OnStart() {
    // The drift is measured from this resting place.
    initialPosition = Transform().Position();
    if (targetIndicator) {
        targetIndicator->SetActive(false);
        // The indicator has just been switched off, so the search has to include inactive objects.
        _readoutKeepClear = targetIndicator->GetInChildren<BubbleKeepClear>(Engine::Inactive::Include);
    }
    eyemanager = Engine::Scenes::Get<EyeSystem>(Engine::Inactive::Include);
    if (!eyemanager)
        Log::Error("EyeManager instance not found in the scene.");
    _unRegister = {
        Framework::EnumEventSystem::Global().Register(InteractionEventEnum::DialogEnd, this, [this] { OnDialogEnd(); }),
    };
}

void MouseFollowAndZoom::OnFrame() {
    if (!isActive) {
        if (targetIndicator)
            targetIndicator->SetActive(false);
        return;
    }
    EndCooldown();
    UpdateIndicator();
    // A lock stops drift and picking but not the indicator, which goes on framing currentTarget.
    if (isLocked)
        return;
    Drift();
    Pick();
}

void MouseFollowAndZoom::OnDialogEnd() {
    // Another dialogue ending during a cooldown starts the wait over.
    _lastDialogEndTime = Time::Now();
    _isDialogCooldownActive = true;
    Log::Info(fmt::format("[交互冷却] 对话结束，开始 {} 秒冷却期", _dialogEndCooldown));
}

void MouseFollowAndZoom::EndCooldown() {
    // With the default 0.1, a dialogue that ended at 5.0 seconds blocks clicks until the first
    // active frame at about 5.1.
    if (!_isDialogCooldownActive || Time::Now() - _lastDialogEndTime < _dialogEndCooldown)
        return;
    _isDialogCooldownActive = false;
    Log::Info("[交互冷却] 冷却期结束，交互恢复正常");
}

void MouseFollowAndZoom::UpdateIndicator() {
    if (!targetIndicator)
        return;
    if (!currentTarget || !_isInteractionActive) {
        targetIndicator->SetActive(false);
        return;
    }
    const Ref<Engine::RectCollider> box = currentTarget->Object().Get<Engine::RectCollider>();
    if (!box)
        return;
    const Engine::Rect bounds = box->WorldBounds();
    targetIndicator->Transform().SetPosition(bounds.Center());
    // The length of the matrix's first column is its scale along x, used here for both axes to
    // turn world size into the canvas's units: at 0.01, a box 2 wide becomes 200.
    const float canvasScale = glm::length(Vec3(targetIndicator->Transform().Matrix()[0]));
    targetIndicator->Get<Engine::UiRect>()->SetSize(bounds.Size() / canvasScale);
    const Color& color = currentTarget->GetColor();
    if (targetNameText)
        targetNameText->SetText(
            fmt::format("{} R{:.1f} G{:.1f} B{:.1f}", currentTarget->DisplayName(), color.r, color.g, color.b));
    if (_readoutKeepClear)
        _readoutKeepClear->SetEnabled(eyemanager && currentTarget == eyemanager->CurrentTarget());
    targetIndicator->SetActive(true);
}

// The view's picture is laid out at the main camera's scale, with its middle `pointerShift` points right of the
// screen's, so a screen point less that shift is where the main camera would see the view camera's world.
std::optional<Vec2> MouseFollowAndZoom::ViewPoint() const {
    const Ref<Engine::Camera> main = Engine::Camera::Main();
    if (!main)
        return std::nullopt;
    const Vec2 pointer = Engine::Input::Pointer() - Vec2(pointerShift, 0);
    // The point's offset from the main camera is carried over to the view camera: with the main
    // camera at x 0 and the view camera at 100, a point at 3 becomes 103.
    return main->ScreenToWorld(pointer) + Vec2(viewCamera->Transform().Position()) - Vec2(main->Transform().Position());
}

// Both smoothings are per frame, as the view was tuned.
void MouseFollowAndZoom::Drift() {
    const std::optional<Vec2> point = ViewPoint();
    if (!point)
        return;
    const Vec3 cameraPosition = viewCamera->Transform().Position();
    // Camera minus pointer, so the drift goes the other way: 10 units right of the camera gives -1
    // at the default 0.1, and 30 gives -3, which maxOffset holds at -2.
    const Vec3 raw = (cameraPosition - Vec3(*point, 0)) * parallaxEffectMultiplier;
    const Vec3 clamped(glm::clamp(Vec2(raw), -maxOffset, maxOffset), raw.z);
    currentOffset += (clamped - currentOffset) * 0.01f;
    Vec3 goal = initialPosition + currentOffset;
    // std::clamp needs each minimum to be no greater than its maximum, so the scene bounds must be
    // set in that order.
    goal.x = std::clamp(goal.x, sceneBoundsMin.x, sceneBoundsMax.x);
    goal.y = std::clamp(goal.y, sceneBoundsMin.y, sceneBoundsMax.y);
    const Vec3 position = Transform().Position();
    Transform().SetPosition(position + (goal - position) * 0.1f);
}

// A press on a control over the view, such as the list of targets, or on a panel is theirs, and no look at what lies
// under it.
bool MouseFollowAndZoom::WasPressedOnView() const {
    return eyemanager && eyemanager->eyeImage && Engine::Pointing::WasPressedOn(eyemanager->eyeImage->Object());
}

void MouseFollowAndZoom::Pick() {
    const std::optional<Vec2> point = ViewPoint();
    if (!point)
        return;
    Engine::Physics::CollidersAt(*point, _found);
    // Only the first collider counts, so an untagged one in that place hides a target listed after
    // it.
    if (_found.empty() || _found.front()->Object().Tag() != kTargetTag) {
        currentTarget = nullptr;
        return;
    }
    const Ref<EyeTarget> target = _found.front()->Object().Get<EyeTarget>();
    // Set before the click's conditions are tested, so the pointer's target keeps up to date
    // during a cooldown too.
    currentTarget = target;
    if (!WasPressedOnView() || !_isInteractionActive || !_isInteractionAvailable || _isDialogCooldownActive)
        return;
    Log::Info("点击目标触发了");
    // eyemanager needs no test here, since WasPressedOnView is false without it.
    if (target)
        eyemanager->SetTarget(target);
    else
        Log::Warning("The collider does not have an EyeTarget component.");
}

} // namespace Orvane
