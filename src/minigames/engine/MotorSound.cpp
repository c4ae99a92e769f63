/*
 * Compares whether the motor should be heard with `_isPlaying` at each call, so that the emitter
 * is started and stopped only on a change.
 */
#include "minigames/engine/MotorSound.h"

#include "engine/audio/SoundEmitter.h"
#include "presentation/camera/CameraKit.h"

namespace Orvane {

void MotorSound::SetSpeed(float speed) {
    const auto cameras = Framework::CameraKit::Instance();
    const bool isInView = cameras->EqualToCameraState(Framework::CameraEnum::Engine) ||
                          cameras->EqualToCameraState(Framework::CameraEnum::Gear);
    // A pause or a change of view is noticed only at the next call, so calls must keep coming
    // while the speed stands still.
    const bool isHeard = isInView && speed > 0 && Time::Scale() > 0;
    if (isHeard && !_isPlaying)
        emitter->Play();
    else if (!isHeard && _isPlaying)
        emitter->Stop();
    _isPlaying = isHeard;
    emitter->SetParameter("speed", speed);
}

} // namespace Orvane
