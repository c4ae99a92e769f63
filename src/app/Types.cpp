#include "app/Types.h"

namespace Orvane {

void RegisterAllTypes() {
    // The engine.

    // The kits.

    // The game.
}

} // namespace Orvane
