/*
 * Runs the save that a script asks for, and warns by text key when it reports failure.
 */
#include "game/loop/GameLoopQuindleCommand.h"

#include "game/panels/PlayToolPanel.h"
#include "game/storage/StorageSystem.h"

namespace Orvane::GameLoopQuindleCommand {

void AutoSave() {
    if (!StorageSystem::Instance()->Save())
        UI::PlayTool().ShowWarning("l10n.saveFailed");
}

} // namespace Orvane::GameLoopQuindleCommand
