/*
 * Passes each camera command on to the one CameraKit and returns a routine to wait for.
 */
#include "presentation/camera/CameraCommand.h"

#include "engine/core/ParseEnum.h"
#include "presentation/camera/CameraKit.h"

namespace Orvane::Framework::CameraCommand {

Routine ReturnInitCamera(float duration) {
    return CameraKit::Instance()->ReturnInitCameraAsync(duration);
}

Routine TransCameraAsync(float x, float y, float targetOrthographicSize, float duration) {
    // The command carries only x and y, so the depth is fixed here.
    constexpr float kCameraDepth = -10;
    return CameraKit::Instance()->TransCameraAsync({x, y, kCameraDepth}, targetOrthographicSize, duration);
}

Routine ShakeCamera(float duration, float strength, int vibrate) {
    return CameraKit::Instance()->ShakeCamera(duration, strength, vibrate);
}

// Taken by value, so that the coroutine owns the text however late it runs.
Routine SwitchCamera(std::string targetStateStr) {
    if (const auto target = Engine::ParseEnum<CameraEnum>(targetStateStr))
        co_await CameraKit::Instance()->SwitchCamera(*target);
    else
        Log::Warning(targetStateStr);
}

} // namespace Orvane::Framework::CameraCommand
