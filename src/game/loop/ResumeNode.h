// Where the dialogue of a restored save goes on. Continue refuses a save that leads nowhere, rather than leave the
// player on a stage where nothing more is said.
#pragma once

#include "game/storage/SaveFile.h"

namespace Engine::Script {
struct Project;
}

namespace Orvane {

/// Throws Engine::DataError unless the project has "Center" and, where that ends in a jump whose name is worked out, as
/// in "go to Resume {$gameStage}", the node that the saved variables lead to. A name that reads a save record passes,
/// as only the restored record knows it.
void RequireResumeNode(const Engine::Script::Project& project, const VariableMaps& variables);

} // namespace Orvane
