// Plays the held sound of an emitter while the engine runs in view and the game is not paused, with the engine's speed
// as its parameter "speed". The scene wires the engine's speed event to SetSpeed.
#pragma once

#include "framework/Basics.h"

namespace Engine {
class SoundEmitter;
}

namespace Orvane {

class MotorSound : public Component {
public:
    void SetSpeed(float speed);

private:
    Ref<Engine::SoundEmitter> emitter;
    bool _isPlaying = false;

    REFLECT(MotorSound, (), emitter, SetSpeed);
};

} // namespace Orvane
