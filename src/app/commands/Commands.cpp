#include "app/commands/Commands.h"

namespace Orvane {

void RegisterCommands(CommandTable& table) {
    // The kits.
    RegisterCameraCommands(table);
    RegisterAudioCommands(table);

    // The story.

    // The stage.

    // The repair room.
    RegisterScreenCommands(table);
    RegisterClinicCommands(table);
    RegisterLightCommands(table);
    RegisterHeartCommands(table);

    // The mini-games.
}

} // namespace Orvane
