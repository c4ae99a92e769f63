// The lights of the repair room: the breathing lamp and the monitor line that follow the patient's state, a row of
// small lamps, the room light, the panel light and the alarm. The room starts dark and is powered up once.
//
// The scene owns the lights; this owns the tweens and routines that move them. It is found in the repair registry.
#pragma once

#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/Basics.h"
#include "framework/utility/SignalColors.h"
#include "repair/lights/LampRow.h"
#include "repair/lights/StatusLamp.h"
#include "repair/monitor/RobotECGWave.h"

#include <cstdint>
#include <vector>

namespace Orvane::FixSystem {

class FixLightSystem : public Component {
public:
    enum class LightState : std::uint8_t { Normal, Warning, Emergency };
    REFLECT_NESTED_ENUM(LightState, Normal, Warning, Emergency);

    /// Default: the first small lamp glows. Operation: a spell of random blinking, and then all are lit in the state's
    /// colour, or in the status's if one was given during the spell.
    enum class SmallLightState : std::uint8_t { Default, Operation };
    REFLECT_NESTED_ENUM(SmallLightState, Default, Operation);

    enum class SmallLightStatus : std::uint8_t { Normal, Error };
    REFLECT_NESTED_ENUM(SmallLightStatus, Normal, Error);

    /// The power-up sequence. Ends at once if the room is powered or is being powered.
    Routine StartSystem();
    bool IsSystemOn() const { return isSystemOn; }
    void SetSystemPower(bool isOn);

    /// Dropped while the room is dark.
    void SetLightState(LightState newState);
    void SetSmallLightState(SmallLightState newState);
    void SetSmallLightStatus(SmallLightStatus newStatus);
    /// A flicker that is switched off ends after its present cycle.
    void SetEnvironmentLightFlickering(bool isFlickering);
    /// Seconds to a half cycle; ignored unless positive. A running alarm goes on more dimly.
    void SetAlarmBlinkSpeed(float speed);
    void StopAlarmLight();

    RobotECGWave::WaveType GetCurrentWaveType() const;
    void SetWaveType(RobotECGWave::WaveType type) const;

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    template <class T>
    T ByState(T normal, T warning, T emergency) const {
        return _currentState == LightState::Normal    ? normal
               : _currentState == LightState::Warning ? warning
                                                      : emergency;
    }

    void ShowPowered() const;
    void ShowUnpowered() const;
    void ShowWave(bool isShown) const;
    void UpdateState();
    void UpdateBreathing();
    void BlinkAlarm(float peak);
    void SetEnvironmentIntensity(float intensity) const;
    float FlickerIntensity() const;
    Routine Flicker();

    Routine PowerUp();
    Routine BlinkPanel();
    void FadePanelAndRoom(bool isOn) const;

    Routine RefreshSmallLamps();
    Routine RunOperationSpell();
    Color StatusColor() const;

    Ref<Engine::Light2D> breathingLight;
    float normalBreathingSpeed = 1; ///< Half pulses a second.
    float warningBreathingSpeed = 2;
    float emergencyBreathingSpeed = 3;
    Color normalColor = SignalColors::kGreen;
    Color warningColor = SignalColors::kYellow;
    Color emergencyColor = SignalColors::kRed;
    Ref<RobotECGWave> ecgWave;

    std::vector<Ref<Engine::Light2D>> smallLights;
    float smallLightBlinkInterval = 0.5f;
    Color smallLightDefaultColor = SignalColors::kYellow;
    Color smallLightNormalColor = SignalColors::kGreen;
    Color smallLightErrorColor = SignalColors::kRed;
    float operationBlinkDuration = 1;
    float operationBlinkInterval = 0.1f;

    Ref<Engine::Light2D> environmentLight;
    bool isEnvironmentLightFlickering = false;
    float normalEnvironmentIntensity = 1;
    float warningEnvironmentIntensity = 1;
    float emergencyEnvironmentIntensity = 1;  ///< Only while flickering.
    float brokenLightFlickerInterval = 0.1f;  ///< Lit, between two blinks.
    float brokenLightFlickerDuration = 0.05f; ///< Dark, in one blink.
    Color normalEnvironmentColor = Color::White();
    Color warningEnvironmentColor = SignalColors::kYellow;
    Color emergencyEnvironmentColor = SignalColors::kRed;

    Ref<Engine::Light2D> panelLight;
    float panelLightIntensity = 1;
    float panelLightBlinkDuration = 0.2f;
    int panelLightBlinkCount = 2;
    Color panelLightColor = Color::White();

    Ref<Engine::Light2D> alarmLight;
    float alarmBlinkSpeed = 0.5f; ///< Seconds to a half cycle.
    Color alarmLightColor = SignalColors::kRed;

    bool isSystemOn = false;

    // For the scene to wire a readout to: one of them is emitted whenever a state is shown.
    Signal<> shownNormal;
    Signal<> shownTrouble;

    // A scene may set these, but nothing depends on them.
    int currentSmallLightIndex = 0;
    float brokenLightPatternInterval = 2;
    float brokenLightDarkDuration = 0.8f;
    Ref<Component> audioSource;

    StatusLamp _breathingLamp;
    LampRow _smallLamps;
    LightState _currentState = LightState::Normal;
    SmallLightState _smallLightState = SmallLightState::Default;
    SmallLightStatus _smallLightStatus = SmallLightStatus::Normal;
    bool _isStatusNewerThanSpell = false; ///< The status changed since the last operation spell began.
    Engine::Tween _breathingTween;
    Engine::Tween _alarmTween;
    Engine::Lifetime _powerUp; ///< Alive while the sequence runs.

    REFLECT(FixLightSystem, (), breathingLight, normalBreathingSpeed, warningBreathingSpeed, emergencyBreathingSpeed,
            normalColor, warningColor, emergencyColor, ecgWave, smallLights, smallLightBlinkInterval,
            smallLightDefaultColor, smallLightNormalColor, smallLightErrorColor, operationBlinkDuration,
            operationBlinkInterval, environmentLight, isEnvironmentLightFlickering, normalEnvironmentIntensity,
            warningEnvironmentIntensity, emergencyEnvironmentIntensity, brokenLightFlickerInterval,
            brokenLightFlickerDuration, normalEnvironmentColor, warningEnvironmentColor, emergencyEnvironmentColor,
            panelLight, panelLightIntensity, panelLightBlinkDuration, panelLightBlinkCount, panelLightColor, alarmLight,
            alarmBlinkSpeed, alarmLightColor, isSystemOn, shownNormal, shownTrouble, currentSmallLightIndex,
            brokenLightPatternInterval, brokenLightDarkDuration, audioSource);
};

} // namespace Orvane::FixSystem
