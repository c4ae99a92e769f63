#include "game/loop/GameLoopQuindleCommand.h"

#include "game/panels/PlayToolPanel.h"
#include "game/storage/StorageSystem.h"
#include "presentation/localization/LocalizationKit.h"

namespace Orvane::GameLoopQuindleCommand {

void AutoSave() {
    if (StorageSystem::Instance()->Save())
        return;
    UI::PlayToolPanel& panel = UI::PlayTool();
    panel.StartRoutine(panel.OpenWarningWindow(Framework::LocalizationKit::LocalizeParam("l10n.saveFailed")));
}

} // namespace Orvane::GameLoopQuindleCommand
