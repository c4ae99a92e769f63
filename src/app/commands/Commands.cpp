#include "app/commands/Commands.h"

namespace Orvane {

void RegisterCommands([[maybe_unused]] CommandTable& table) {
    // The kits.

    // The story.

    // The stage.

    // The repair room.
    RegisterLightCommands(table);
    RegisterHeartCommands(table);

    // The mini-games.
}

} // namespace Orvane
