/*
 * Binds the camera command names to their functions, with default arguments for two of them given
 * after the pointer.
 */
#include "app/commands/Commands.h"
#include "presentation/camera/CameraCommand.h"

namespace Orvane {

void RegisterCameraCommands(CommandTable& table) {
    using namespace Framework::CameraCommand;
    table.Add("return_init_camera", &ReturnInitCamera, 1.0f);
    table.Add("trans_camera", &TransCameraAsync);
    table.Add("shake_camera", &ShakeCamera, 10);
    table.Add("switch_camera", &SwitchCamera);
}

} // namespace Orvane
