// The defibrillator: two paddles and a panel slide into view; dragging the lever to the right charges a segmented bar
// while the device hums and shakes, and a full bar starts the dialogue node that fires the shock. The shock is a
// black and white flash with camera shakes while the monitor's wave lies flat. An abnormal mode shakes the lever and
// the panel by themselves with sparks, and an automatic charge moves the lever for the player. The scene owns every
// part it moves; it is filed in the repair registry.
#pragma once

#include "engine/controls/SegmentedBar.h"
#include "engine/core/SmoothDamp.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/Image.h"
#include "framework/Basics.h"
#include "repair/flash/SpriteFlashSystem.h"
#include "repair/monitor/RobotECGWave.h"

#include <array>
#include <vector>

namespace Orvane {

/// Settings that a scene may give the defibrillator, and that nothing reads: the flashback commands find the
/// SpriteFlashSystem on the defibrillator's own object.
struct ShockSpareSettings {
    Ref<Engine::SpriteRenderer> flashSpriteRenderer;
    Ref<SpriteFlashSystem> spriteFlashSystem;
    Vec3 leftShockDeviceStartPos{0};
    Vec3 rightShockDeviceStartPos{0};
    float shockDelay = 0.5f;
    float maxSliderValue = 3;
    float minVibrateStrength = 0.05f;
    float maxVibrateStrength = 0.2f;
    float autoChargeSpeed = 5;

    REFLECT(ShockSpareSettings, (), flashSpriteRenderer, spriteFlashSystem, leftShockDeviceStartPos,
            rightShockDeviceStartPos, shockDelay, maxSliderValue, minVibrateStrength, maxVibrateStrength,
            autoChargeSpeed);
};

class ShockSystem : public Component {
public:
    /// Both wait for the paddles and the panel.
    Routine StartShock();
    Routine StopShock();
    Routine PlayFlashEffect();
    void SetAbnormalState(bool isAbnormal);
    /// Holds the lever at full for `duration` seconds, during which the player's hand and the lever's own spring
    /// rest, then lets go.
    Routine AutoChargeAndRelease(float duration);
    Routine AutoChargeAndRelease() { return AutoChargeAndRelease(autoChargeDuration); }
    void StartCharging();
    void SetSystemPower(bool isOn);

    float FlashDuration() const { return flashDuration; }
    float FlashInterval() const { return flashInterval; }
    int FlashCount() const { return flashCount; }
    bool IsCharging() const { return isCharging; }
    bool IsDraggingLever() const { return isDraggingLever; }
    float CurrentProgress() const { return currentProgress; }
    float CurrentLeverAngle() const { return currentLeverAngle; }
    float TargetLeverAngle() const { return targetLeverAngle; }

    Ref<SceneObject> shockDevice;
    Ref<SceneObject> leftShockDevice;
    Ref<SceneObject> rightShockDevice;
    Ref<SceneObject> operationPanel;
    Ref<Engine::SegmentedBar> progressBar;
    Ref<SceneObject> lever; ///< Carries a collider.
    Ref<Engine::SpriteRenderer> flashHeadSpriteRenderer;
    Ref<Engine::SpriteRenderer> flashBackgroundSpriteRenderer;
    std::vector<std::shared_ptr<Engine::Sprite>> flashHeadSprites;
    Ref<SceneObject> sparkEffect1;
    Ref<SceneObject> sparkEffect2;
    Ref<Engine::Image> progressBarFg;
    bool isSystemOn = false;
    Vec3 leftShockDeviceTargetPos{0};
    Vec3 rightShockDeviceTargetPos{0};
    Vec3 operationPanelTargetPos{0};
    Vec3 operationPanelStartPos{0}; ///< Taken from the panel when the scene starts.
    float moveDuration = 1;
    float progressIncreaseSpeed = 1; ///< Charge a second with the lever barely moved; twice that at full.
    float progressDecreaseDuration = 1;
    std::string shockEffectNode = "ShockEffect";
    float flashDuration = 0.1f;
    float flashInterval = 0.1f;
    int flashCount = 3;
    float strength = 1;
    int vibrate = 10;
    float vibrateInterval = 0.1f;
    float deviceShakeAmount = 0.1f;
    float deviceShakeSpeed = 10;
    float autoChargeDuration = 1;
    float maxLeverAngle = 90;
    float leverReturnSpeed = 300; ///< Degrees a second.
    float leverSmoothTime = 0.1f;
    bool isAbnormalState = false;
    float abnormalLeverShakeAmount = 30; ///< Degrees.
    float abnormalLeverShakeSpeed = 20;  ///< Radians a second.
    float abnormalPanelShakeAmount = 0.1f;
    float abnormalPanelShakeSpeed = 15;
    Color abnormalProgressBarColor{1, 0, 0, 1};
    std::string chargingEvent = "event:/FollowInput/defib/defib_charging";
    std::string shockEvent = "event:/FollowInput/defib/defib_shock";
    std::string defibProgressParam = "defibProgress";
    std::string shockReverbParam = "reverb";
    float shockFlashDelay = 0.05f;
    float shockReverb = 0;
    std::string chargingAudioKey = "defib_charging";
    std::string shockAudioKey = "defib_shock";

    ShockSpareSettings spare;

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    Routine MoveAll(Vec3 left, Vec3 right, Vec3 panel);
    void LeverInput();
    void RotateLever();
    void ChargingStep();
    void BeginCharge();
    void EndCharge();
    void Drain();
    void ShowProgress(float progress) const;
    /// Starts each of the abnormal mode's routines that does not run already.
    void StartAbnormalEffects();
    void StopAbnormalEffects();
    Routine ShakePanel();
    Routine FlickerSpark(Ref<SceneObject> spark);
    void FlashStep();
    void ShowFlash(bool shown, Color head, Color background) const;
    float MaxValue() const;

    bool isCharging = false;
    float currentProgress = 0;
    float currentLeverAngle = 0;
    float targetLeverAngle = 0;
    Engine::SmoothDamp leverVelocity;
    bool isDraggingLever = false;
    Vec2 lastMousePosition{0};
    Engine::Tween progressTweener;
    Engine::TweenSequence flashSequence;
    int currentFlashHeadIndex = 0;
    double lastVibrateTime = 0;
    Vec3 leftDeviceOriginalPos{0};
    Vec3 rightDeviceOriginalPos{0};
    Engine::Tween deviceShakeTweener;
    Engine::Tween abnormalPanelShakeTweener;
    Color normalProgressBarColor;
    bool _isAutoCharging = false;
    bool _isFlashShown = false;
    RobotECGWave::WaveType _waveBeforeFlash{};
    int _newestFlash = 0;
    RoutineHandle _panelShake;
    std::array<RoutineHandle, 2> _sparkFlickers;

    REFLECT(ShockSystem, (), shockDevice, leftShockDevice, rightShockDevice, operationPanel, progressBar, lever,
            flashHeadSpriteRenderer, flashBackgroundSpriteRenderer, flashHeadSprites, sparkEffect1, sparkEffect2,
            progressBarFg, isSystemOn, leftShockDeviceTargetPos, rightShockDeviceTargetPos, operationPanelTargetPos,
            operationPanelStartPos, moveDuration, progressIncreaseSpeed, progressDecreaseDuration, shockEffectNode,
            flashDuration, flashInterval, flashCount, strength, vibrate, vibrateInterval, deviceShakeAmount,
            deviceShakeSpeed, autoChargeDuration, maxLeverAngle, leverReturnSpeed, leverSmoothTime, isAbnormalState,
            abnormalLeverShakeAmount, abnormalLeverShakeSpeed, abnormalPanelShakeAmount, abnormalPanelShakeSpeed,
            abnormalProgressBarColor, chargingEvent, shockEvent, defibProgressParam, shockReverbParam, shockFlashDelay,
            shockReverb, chargingAudioKey, shockAudioKey, spare);
};

} // namespace Orvane
