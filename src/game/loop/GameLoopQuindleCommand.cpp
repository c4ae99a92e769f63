#include "game/loop/GameLoopQuindleCommand.h"

#include "game/panels/PlayToolPanel.h"
#include "game/panels/UIManager.h"
#include "game/storage/StorageSystem.h"
#include "presentation/localization/LocalizationKit.h"

namespace Orvane::GameLoopQuindleCommand {

void AutoSave() {
    if (StorageSystem::Instance()->Save())
        return;
    const Ref<UI::PlayToolPanel> panel = UIManager::Instance()->GetPanel<UI::PlayToolPanel>();
    panel->StartRoutine(panel->OpenWarningWindow(Framework::LocalizationKit::LocalizeParam("l10n.saveFailed")));
}

} // namespace Orvane::GameLoopQuindleCommand
