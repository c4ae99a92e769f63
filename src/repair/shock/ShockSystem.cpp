/*
 * Moves the defibrillator's parts and turns the lever's angle into charge. In a normal frame
 * LeverInput sets targetLeverAngle, RotateLever lets currentLeverAngle follow it, and ChargingStep
 * adds to currentProgress for as long as isCharging holds. A full bar starts the dialogue node,
 * and every charge ends in Drain, which runs the bar back to zero. The abnormal mode and the
 * automatic charge bypass the lever input but share ChargingStep and its state.
 */
#include "repair/shock/ShockSystem.h"

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Pointing.h"
#include "game/RepairRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/dialogue/DialogController.h"

#include <cmath>

namespace Orvane {

namespace Tweens = Engine::Tweens;
using Engine::Key;
using Engine::Input::WasPressed;
using Engine::Input::WasReleased;

namespace {

constexpr float kDegreesPerPoint = 0.5f;
constexpr float kLeverAtRest = 0.1f;

Kit::AudioManager* Audio() {
    return Kit::AudioManager::Instance().Get();
}

} // namespace

void ShockSystem::OnWake() {
    FixSystem::SystemDic().Register<ShockSystem>(this);
}

// Records the resting places that StopShock returns to, so it must run before StartShock moves
// anything.
void ShockSystem::OnStart() {
    if (leftShockDevice)
        leftDeviceOriginalPos = leftShockDevice->Transform().LocalPosition();
    if (rightShockDevice)
        rightDeviceOriginalPos = rightShockDevice->Transform().LocalPosition();
    if (operationPanel)
        operationPanelStartPos = operationPanel->Transform().LocalPosition();
    if (lever)
        lever->Transform().SetLocalAngle(0);
    if (progressBarFg)
        normalProgressBarColor = progressBarFg->color;
    for (const Ref<SceneObject>& spark : {sparkEffect1, sparkEffect2})
        if (spark)
            spark->SetActive(false);
}

void ShockSystem::OnDestroy() {
    // Another ShockSystem may have registered since, and its entry must stay.
    if (FixSystem::SystemDic().Get<ShockSystem>() == Ref<ShockSystem>(this))
        FixSystem::SystemDic().Unregister<ShockSystem>();
    progressTweener.Kill();
    flashSequence.Kill();
    deviceShakeTweener.Kill();
    abnormalPanelShakeTweener.Kill();
}

Routine ShockSystem::StartShock() {
    return MoveAll(leftShockDeviceTargetPos, rightShockDeviceTargetPos, operationPanelTargetPos);
}

Routine ShockSystem::StopShock() {
    return MoveAll(leftDeviceOriginalPos, rightDeviceOriginalPos, operationPanelStartPos);
}

// All three tweens start before the first wait, so the parts slide together: with a moveDuration
// of 1 the whole move takes one second, not three. A missing part gets an empty tween.
Routine ShockSystem::MoveAll(Vec3 left, Vec3 right, Vec3 panel) {
    const auto move = [this](const Ref<SceneObject>& part, Vec3 to) {
        return part ? Tweens::MoveLocal(part->Transform(), to, moveDuration) : Engine::Tween();
    };
    const Engine::Tween leftMove = move(leftShockDevice, left);
    const Engine::Tween rightMove = move(rightShockDevice, right);
    const Engine::Tween panelMove = move(operationPanel, panel);
    co_await leftMove;
    co_await rightMove;
    co_await panelMove;
}

void ShockSystem::OnFrame() {
    // A second step in the same frame would charge twice as fast.
    if (_isAutoCharging)
        return; // The automatic charge steps the charge itself.
    if (isAbnormalState) {
        // The sine swings the lever between plus and minus abnormalLeverShakeAmount; at 20 radians
        // a second that is about three swings a second. currentLeverAngle is left alone, so a
        // charge already running climbs by the last stored angle.
        if (lever)
            lever->Transform().SetLocalAngle(abnormalLeverShakeAmount *
                                             std::sin(static_cast<float>(Time::Now()) * abnormalLeverShakeSpeed));
        ChargingStep();
        return;
    }
    LeverInput();
    RotateLever();
    ChargingStep();
}

void ShockSystem::LeverInput() {
    const Vec2 pointer = Engine::Input::Pointer();
    if (WasPressed(Key::MouseLeft)) {
        if (lever && Engine::Pointing::WasPressedOn(*lever)) {
            isDraggingLever = true;
            lastMousePosition = pointer;
        }
    } else if (WasReleased(Key::MouseLeft)) {
        isDraggingLever = false;
        if (isCharging)
            EndCharge();
    }

    // At half a degree a point, dragging 60 points to the right adds 30 degrees. The sum is
    // clamped to 0 and maxLeverAngle, and the pointer is stored again each frame so that only new
    // movement counts.
    if (isDraggingLever) {
        targetLeverAngle =
            std::clamp(targetLeverAngle + (pointer.x - lastMousePosition.x) * kDegreesPerPoint, 0.0f, maxLeverAngle);
        lastMousePosition = pointer;
        if (targetLeverAngle / maxLeverAngle > 0 && !isCharging) {
            BeginCharge();
            if (const auto audio = Audio())
                audio->PlaySfx(chargingEvent, chargingAudioKey);
        }
    } else {
        // Without a drag the target falls back at leverReturnSpeed: 90 degrees at 300 a second
        // take 0.3 seconds.
        targetLeverAngle = std::max(0.0f, targetLeverAngle - leverReturnSpeed * Time::Delta());
        if (targetLeverAngle < kLeverAtRest && isCharging)
            EndCharge();
    }
}

// Setting the time here delays the first shake by a whole vibrateInterval.
void ShockSystem::BeginCharge() {
    isCharging = true;
    lastVibrateTime = Time::Now();
}

void ShockSystem::EndCharge() {
    isCharging = false;
    if (currentProgress >= MaxValue())
        StartNodeIfDialogue(shockEffectNode);
    Drain();
}

void ShockSystem::RotateLever() {
    if (!lever)
        return;
    currentLeverAngle = leverVelocity.Step(currentLeverAngle, targetLeverAngle, leverSmoothTime, Time::Delta());
    // A pull to the right is stored as a positive angle but turns the part the negative way.
    lever->Transform().SetLocalAngle(-currentLeverAngle);
}

float ShockSystem::MaxValue() const {
    return progressBar ? static_cast<float>(progressBar->maxValue) : 0;
}

void ShockSystem::ShowProgress(float progress) const {
    // Rounding down lights a segment only once it is fully charged: 2.9 shows 2.
    if (progressBar)
        progressBar->SetCurrentValue(static_cast<int>(std::floor(progress)));
}

void ShockSystem::ChargingStep() {
    if (!isCharging)
        return;
    const float full = MaxValue();
    // The rate follows the smoothed angle, not the target. With a speed of 1 and the lever at 45
    // of 90 degrees the charge gains 1.5 a second.
    currentProgress += progressIncreaseSpeed * (currentLeverAngle / maxLeverAngle + 1) * Time::Delta();
    ShowProgress(currentProgress);
    // The sound gets the charge as a share from 0 to 1; the test for a full value above zero
    // avoids dividing by zero when there is no bar.
    if (const auto audio = Audio())
        audio->SetSfxParam(chargingAudioKey, defibProgressParam,
                           full > 0 ? Engine::Clamp01(currentProgress / full) : 0);

    // Each shake lasts one interval and replaces the one before, so two never pull at the same
    // transform. Its strength grows with the lever: half way, 0.1 becomes 0.05.
    if (Time::Now() - lastVibrateTime >= vibrateInterval) {
        if (shockDevice) {
            deviceShakeTweener.Kill();
            deviceShakeTweener =
                Tweens::Shake(shockDevice->Transform(), vibrateInterval,
                              currentLeverAngle / maxLeverAngle * deviceShakeAmount, vibrate, deviceShakeSpeed);
        }
        lastVibrateTime = Time::Now();
    }

    if (currentProgress < full)
        return;
    // The last step may overshoot, so the charge is set back to exactly full before it drains.
    currentProgress = full;
    ShowProgress(full);
    StartNodeIfDialogue(shockEffectNode);
    // With isCharging cleared, letting go of the mouse later does not reach EndCharge and start
    // the node a second time.
    isCharging = false;
    targetLeverAngle = 0;
    Drain();
}

void ShockSystem::Drain() {
    if (const auto audio = Audio())
        audio->StopSfx(chargingAudioKey, Engine::StopMode::Immediate);
    progressTweener.Kill();
    // The tween writes currentProgress itself, and the callback redraws the bar from it. OutQuad
    // falls fast at first: from 8, only 2 is left at half time.
    progressTweener = Tweens::To(*this, &ShockSystem::currentProgress, 0, progressDecreaseDuration)
                          .WithEase(Engine::Ease::OutQuad)
                          .WhenUpdated(*this, [this] { ShowProgress(currentProgress); });
}

// Begins no charge; it only puts off the next shake of one that is running.
void ShockSystem::StartCharging() {
    if (isCharging)
        lastVibrateTime = Time::Now();
}

void ShockSystem::SetSystemPower(bool isOn) {
    isSystemOn = isOn;
    ShowFlash(isOn, Color::White().WithAlpha(isOn ? 1 : 0), Color::Black().WithAlpha(isOn ? 1 : 0));
}

// Puts the abnormal mode, the drag and the charging speed aside and restores them at the end. The
// duration must be above zero, as the speed is divided by it.
Routine ShockSystem::AutoChargeAndRelease(float duration) {
    const bool wasAbnormal = std::exchange(isAbnormalState, false);
    const bool wasDragging = std::exchange(isDraggingLever, false);
    const float speedBefore = progressIncreaseSpeed;
    _isAutoCharging = true;

    targetLeverAngle = currentLeverAngle = maxLeverAngle;
    if (lever)
        lever->Transform().SetLocalAngle(-maxLeverAngle);
    BeginCharge();
    progressIncreaseSpeed = MaxValue() / duration;
    // If the bar fills early, ChargingStep clears isCharging and later passes return at once. The
    // lever still stays at full, since OnFrame does not turn it meanwhile.
    for (const double start = Time::Now(); Time::Now() - start < duration;) {
        ChargingStep();
        co_await NextFrame();
    }

    _isAutoCharging = false;
    isCharging = false;
    progressIncreaseSpeed = speedBefore;
    targetLeverAngle = 0;
    isDraggingLever = wasDragging;
    Drain();
    isAbnormalState = wasAbnormal;
    // The panel's shake and the sparks end when they find the mode off, as they may have meanwhile.
    if (isAbnormalState)
        StartAbnormalEffects();
}

} // namespace Orvane
