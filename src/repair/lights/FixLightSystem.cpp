/*
 * Shows the patient's state on the room's lights, and powers them up. Setters store a new value
 * and then push it out at once, through UpdateState for the patient's state, while three looping
 * pieces run beside them: the breathing and alarm tweens, the room light's flicker, and a refresh
 * of the small lamps. They share isSystemOn, _currentState and the small lamps' state, and ByState
 * picks the value for the current state. SetLightState has an effect only after power is on, which
 * StartSystem reaches at the end of its sequence.
 */
#include "repair/lights/FixLightSystem.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/RepairRegistry.h"

#include <fmt/format.h>

namespace Orvane::FixSystem {
namespace {

using Engine::Ease;
using Engine::Light2D;
using WaveType = RobotECGWave::WaveType;
namespace Random = Engine::Random;
namespace Tweens = Engine::Tweens;

constexpr float kDarkRoomIntensity = 0.4f;
// The low end of a breath, so the lamp dims between breaths without going out.
constexpr float kLowestBreath = 0.3f;
constexpr float kAlarmPeak = 4;
constexpr float kRetimedAlarmPeak = 1;
constexpr float kNoRoomLightRetrySeconds = 0.1f;

// Swings between the intensity the light has now and `peak`, so the caller sets the low end first.
// `halfCycle` is one way only: 0.5 gives a full swing each second.
Engine::Tween Pulse(Light2D& light, float peak, float halfCycle) {
    return Tweens::To(light, &Light2D::intensity, peak, halfCycle)
        .WithEase(Ease::InOutSine)
        .LoopForever(Engine::Looping::PingPong);
}

} // namespace

void FixLightSystem::OnWake() {
    SystemDic().Register<FixLightSystem>(this);
    // The lamps are gathered once from the scene's fields; a light added to smallLights afterwards
    // is not in the row.
    _breathingLamp = StatusLamp(breathingLight);
    _smallLamps = LampRow(smallLights);
}

// Shows the power setting that the scene was saved with, without the power-up sequence. The
// breathing tween and the shown signals wait for the first UpdateState.
void FixLightSystem::OnStart() {
    if (isSystemOn)
        ShowPowered();
    else
        ShowUnpowered();
    SetEnvironmentIntensity(isSystemOn ? normalEnvironmentIntensity : kDarkRoomIntensity);
    if (environmentLight)
        environmentLight->color = ByState(normalEnvironmentColor, warningEnvironmentColor, emergencyEnvironmentColor);
    // The setter starts the routine only when the flag changes, so a flicker already switched on
    // in the scene has to be started here.
    if (isEnvironmentLightFlickering)
        StartRoutine(Flicker());
    StartRoutine(RefreshSmallLamps());
    SetSmallLightState(SmallLightState::Default);
}

void FixLightSystem::OnDestroy() {
    // Both tweens loop forever on lights that the scene owns, so they are ended along with the
    // component that steers them.
    _breathingTween.Kill();
    _alarmTween.Kill();
}

// Power.

Routine FixLightSystem::StartSystem() {
    if (isSystemOn || _powerUp.IsAlive())
        co_return;
    // Dies with this routine, so a sequence that is cut short can be run again.
    const Engine::Tracked running;
    _powerUp = running.Life();
    co_await PowerUp();
}

// Power leaves _currentState alone, so switching on shows again the state held before. The small
// lamps are not lit here: RefreshSmallLamps sees the flag at its next pass.
void FixLightSystem::SetSystemPower(bool isOn) {
    isSystemOn = isOn;
    if (isOn) {
        UpdateState();
    } else {
        // Killed before the lamp is darkened, or the tween would write its own intensity over the
        // zero.
        _breathingTween.Kill();
        ShowUnpowered();
    }
}

// The monitor line stutters on, the small lamps test themselves, the breathing lamp lights, and
// the panel blinks if there is one. Each step is awaited, so they follow one another.
Routine FixLightSystem::PowerUp() {
    ShowWave(true);
    co_await Seconds(0.1f);
    ShowWave(false);
    co_await Seconds(0.1f);
    ShowWave(true);
    co_await Seconds(0.2f);

    co_await _smallLamps.SelfTest(smallLightDefaultColor);

    _breathingLamp.SetIntensity(1);
    _breathingLamp.SetLens(normalColor);
    co_await Seconds(0.5f);

    if (panelLight)
        co_await BlinkPanel();
    // Comes last because isSystemOn is what lets SetLightState through; a state sent during the
    // sequence is dropped.
    SetSystemPower(true);
}

// Each step lasts panelLightBlinkDuration and its fade takes half of that. With the defaults, a
// 0.1 s fade and a 0.1 s hold make a step, and two blinks of two steps take 0.8 s. The closing
// fade leaves the lights on and is not waited for.
Routine FixLightSystem::BlinkPanel() {
    for (int blink = 0; blink < panelLightBlinkCount; ++blink) {
        for (const bool isOn : {true, false}) {
            FadePanelAndRoom(isOn);
            co_await Seconds(panelLightBlinkDuration);
        }
    }
    FadePanelAndRoom(true);
}

void FixLightSystem::FadePanelAndRoom(bool isOn) const {
    const auto fade = [&](Ref<Light2D> light, float lit) {
        if (light)
            Tweens::To(*light, &Light2D::intensity, isOn ? lit : 0, panelLightBlinkDuration / 2)
                .WithEase(Ease::InOutQuad);
    };
    fade(panelLight, panelLightIntensity);
    fade(environmentLight, normalEnvironmentIntensity);
}

void FixLightSystem::ShowPowered() const {
    _breathingLamp.Shine(normalColor);
    _smallLamps.Shine(smallLightDefaultColor);
    if (panelLight) {
        panelLight->color = panelLightColor;
        panelLight->intensity = panelLightIntensity;
    }
    ShowWave(true);
}

void FixLightSystem::ShowUnpowered() const {
    // The lens keeps the normal hue but at zero alpha, so it is invisible.
    _breathingLamp.Darken(normalColor);
    _smallLamps.Darken();
    if (panelLight)
        panelLight->intensity = 0;
    ShowWave(false);
}

// The patient's state.

void FixLightSystem::SetLightState(LightState newState) {
    if (!isSystemOn || newState == _currentState)
        return;
    // Stored before UpdateState, because ByState reads it for every colour, speed and intensity
    // chosen there.
    _currentState = newState;
    UpdateState();
    Log::Info(fmt::format("灯光状态已切换为: {}", Engine::EnumName(newState)));
}

// Applies _currentState to the alarm, the breathing lamp, the monitor line and the room light. It
// can be repeated for the same state, as power-on does. The signal goes out last, so a listener
// finds the lights already changed.
void FixLightSystem::UpdateState() {
    if (_currentState == LightState::Emergency && alarmLight) {
        alarmLight->color = alarmLightColor;
        BlinkAlarm(kAlarmPeak);
    } else {
        // Also reached in an emergency without an alarm light, where there is only a tween to
        // kill.
        StopAlarmLight();
    }

    UpdateBreathing();

    if (!ecgWave)
        Log::Warning("ECG波形组件未设置！");
    SetWaveType(ByState(WaveType::RobotECG, WaveType::Warning, WaveType::Noise));

    // An emergency leaves the room light as normal: the alarm colours the room.
    if (environmentLight)
        environmentLight->color = ByState(normalEnvironmentColor, warningEnvironmentColor, normalEnvironmentColor);
    SetEnvironmentIntensity(
        ByState(normalEnvironmentIntensity, warningEnvironmentIntensity, normalEnvironmentIntensity));

    (_currentState == LightState::Normal ? shownNormal : shownTrouble).Emit();
}

void FixLightSystem::UpdateBreathing() {
    const Color color = ByState(normalColor, warningColor, emergencyColor);
    const float speed = ByState(normalBreathingSpeed, warningBreathingSpeed, emergencyBreathingSpeed);
    Log::Info(fmt::format("更新灯光状态: {}, 目标颜色: ({:.2f}, {:.2f}, {:.2f}, {:.2f}), 呼吸速度: {}",
                          Engine::EnumName(_currentState), color.r, color.g, color.b, color.a, speed));
    if (!breathingLight) {
        Log::Warning("呼吸灯组件未设置！");
        return;
    }
    // Sets the low end from which the new pulse starts: the lamp then swings between 0.3 and 1.
    _breathingLamp.SetLight(color, kLowestBreath);
    _breathingLamp.SetLens(color);
    _breathingTween.Kill();
    // The speed is a rate and the tween wants a time, so the default warning speed of 2 gives 0.5
    // s up and 0.5 s down. The speed must be above zero.
    _breathingTween = Pulse(*breathingLight, 1, 1 / speed);
}

WaveType FixLightSystem::GetCurrentWaveType() const {
    // With no monitor line in the scene, the answer is the wave of the normal state.
    return ecgWave ? ecgWave->waveType : WaveType::RobotECG;
}

void FixLightSystem::SetWaveType(WaveType type) const {
    if (ecgWave)
        ecgWave->SetWaveType(type);
}

void FixLightSystem::ShowWave(bool isShown) const {
    if (ecgWave)
        ecgWave->Object().SetActive(isShown);
}

// The alarm.

void FixLightSystem::SetAlarmBlinkSpeed(float speed) {
    // Written as a negation so that NaN is refused along with zero and negative speeds.
    if (!(speed > 0))
        return;
    alarmBlinkSpeed = speed;
    // A running tween keeps the half cycle it was made with, so a new speed needs a new tween. In
    // other states the speed is only stored, for the next emergency.
    if (_currentState == LightState::Emergency && alarmLight)
        BlinkAlarm(kRetimedAlarmPeak);
}

void FixLightSystem::StopAlarmLight() {
    // The tween goes first, or it would light the alarm again after the zero. The patient's state
    // is not touched.
    _alarmTween.Kill();
    if (alarmLight)
        alarmLight->intensity = 0;
}

/// From dark, because a blink that began near its peak would hardly move.
void FixLightSystem::BlinkAlarm(float peak) {
    StopAlarmLight();
    // The light is dereferenced unchecked: a caller must have tested alarmLight, as both do.
    _alarmTween = Pulse(*alarmLight, peak, alarmBlinkSpeed);
}

// The room light.

void FixLightSystem::SetEnvironmentLightFlickering(bool isFlickering) {
    // Only a change from off to on starts a routine; asking twice for a flicker does not start a
    // second. Switching off just clears the flag that Flicker tests between cycles.
    if (std::exchange(isEnvironmentLightFlickering, isFlickering) != isFlickering && isFlickering)
        StartRoutine(Flicker());
}

void FixLightSystem::SetEnvironmentIntensity(float intensity) const {
    if (environmentLight)
        environmentLight->intensity = intensity;
}

float FixLightSystem::FlickerIntensity() const {
    return ByState(normalEnvironmentIntensity, warningEnvironmentIntensity, emergencyEnvironmentIntensity);
}

// One cycle is a steady stretch of 3 to 8 seconds and then a short burst of blinks, each dark for
// brokenLightFlickerDuration and lit for brokenLightFlickerInterval.
Routine FixLightSystem::Flicker() {
    while (isEnvironmentLightFlickering) {
        if (!environmentLight) { // The scene may still give it one.
            // Without this wait the loop would go round without ever suspending, and the frame
            // would not end.
            co_await Seconds(kNoRoomLightRetrySeconds);
            continue;
        }
        // Read once a cycle, so the blinks of this cycle return to the same level even if the
        // patient's state changes meanwhile.
        const float lit = FlickerIntensity();
        SetEnvironmentIntensity(lit);
        co_await Seconds(Random::Range(3.0f, 8.0f));
        for (int blinks = Random::Range(2, 4); blinks > 0; --blinks) {
            SetEnvironmentIntensity(0);
            co_await Seconds(brokenLightFlickerDuration);
            SetEnvironmentIntensity(lit);
            co_await Seconds(brokenLightFlickerInterval);
        }
    }
    SetEnvironmentIntensity(FlickerIntensity());
}

// The small lamps.

void FixLightSystem::SetSmallLightState(SmallLightState newState) {
    // A repeated state is ignored, so a second Operation does not restart the spell.
    if (std::exchange(_smallLightState, newState) == newState)
        return;
    if (newState == SmallLightState::Operation) {
        StartRoutine(RunOperationSpell());
        return;
    }
    // Going back to Default forgets the status, so that an Error given later counts as a change
    // again.
    _smallLightStatus = SmallLightStatus::Normal;
    _isStatusNewerThanSpell = false;
    currentSmallLightIndex = 0;
    // This dims the lights but not their lenses; with power on, RefreshSmallLamps clears the
    // lenses at its next pass.
    _smallLamps.SetLight(smallLightDefaultColor, 0);
    _smallLamps.ShineFirst(smallLightDefaultColor);
}

void FixLightSystem::SetSmallLightStatus(SmallLightStatus newStatus) {
    if (std::exchange(_smallLightStatus, newStatus) == newStatus)
        return;
    // Set only for a real change: repeating the present status during a spell is not news, and the
    // state's colour wins at the end.
    _isStatusNewerThanSpell = true;
    // Twinkle writes intensities only, so a colour given here in mid-spell stays on the lights.
    _smallLamps.SetLight(StatusColor(), 1);
}

Color FixLightSystem::StatusColor() const {
    return _smallLightStatus == SmallLightStatus::Error ? smallLightErrorColor : smallLightNormalColor;
}

// Runs beside the setters and puts the row right every smallLightBlinkInterval. A powered row in
// the Operation state is left alone, or the spell and its final colours would be wiped.
Routine FixLightSystem::RefreshSmallLamps() {
    while (true) {
        if (!isSystemOn) {
            _smallLamps.Darken();
        } else if (_smallLightState == SmallLightState::Default) {
            _smallLamps.Darken(smallLightDefaultColor);
            _smallLamps.ShineFirst(smallLightDefaultColor);
        }
        co_await Seconds(smallLightBlinkInterval);
    }
}

/// A status given while the lamps twinkle is the newer news, so the spell's end keeps it on the lamps. Otherwise a
/// room entered fresh, where the status follows the spell at once, would show the state's colour with the status lost.
Routine FixLightSystem::RunOperationSpell() {
    // Cleared at the start, so that only a status given during this spell can override the state's
    // colour.
    _isStatusNewerThanSpell = false;
    co_await _smallLamps.Twinkle(operationBlinkDuration, operationBlinkInterval);
    // Colours both lights and lenses. A newer status then recolours the lights alone, and the
    // lenses keep the state's colour.
    _smallLamps.Shine(ByState(smallLightNormalColor, warningColor, emergencyColor));
    if (_isStatusNewerThanSpell)
        _smallLamps.SetLight(StatusColor(), 1);
}

} // namespace Orvane::FixSystem
