#include "minigames/engine/MotorSound.h"

#include "engine/audio/SoundEmitter.h"
#include "presentation/camera/CameraKit.h"

namespace Orvane {

void MotorSound::SetSpeed(float speed) {
    const auto cameras = Framework::CameraKit::Instance();
    const bool isHeard =
        speed > 0 && (cameras->EqualToCameraState(CameraEnum::Engine) || cameras->EqualToCameraState(CameraEnum::Gear));
    if (isHeard && !_isPlaying)
        emitter->Play();
    else if (!isHeard && _isPlaying)
        emitter->Stop();
    _isPlaying = isHeard;
    emitter->SetParameter("speed", speed);
}

} // namespace Orvane
