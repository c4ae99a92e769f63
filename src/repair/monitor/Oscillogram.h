// The heartbeat trace: a body that is kicked upward once a beat, and a trail of particles behind it.
#pragma once

#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "framework/Basics.h"

#include <string>

namespace Engine {
class ParticleEmitter;
class SolidBody;
} // namespace Engine

namespace Orvane {

class Oscillogram : public Component {
public:
    /// The dialogue's "heart": "normal", "quick" or "slow". Anything else is a warning, and freezes the pace.
    void ControlHeart(const std::string& type);

    // Overwritten at the next step while the pace is drawn at random.
    void SetFrequency(int beatsPerMinute) { frequency = beatsPerMinute; }
    void SetAmplitude(float force) { amplitude = force; }

    Ref<Engine::ParticleEmitter> particleSystem;
    Ref<Engine::SolidBody> rigidbody;
    int frequency = 60;     ///< Beats a minute.
    float amplitude = 1000; ///< The upward force of a beat.
    Signal<> beatEvent;
    bool isRandomizing = true;
    int minFrequency = 45;
    int maxFrequency = 70;
    float minAmplitude = 1000;
    float maxAmplitude = 1500;

private:
    void OnFixedStep() override;

    int _stepsSinceBeat = 0;

    REFLECT(Oscillogram, (), particleSystem, rigidbody, frequency, amplitude, beatEvent, isRandomizing, minFrequency,
            maxFrequency, minAmplitude, maxAmplitude, ControlHeart, SetFrequency, SetAmplitude);
};

} // namespace Orvane
