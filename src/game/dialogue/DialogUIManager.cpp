/*
 * Links the dialogue's events to the history panel for as long as the singleton lives. Started
 * lines and chosen options both arrive as a LineInfo and go through one handler, while the next
 * quindle and quitting the game empty the panel. Showing lines is left to the line runner, which
 * also keeps the registered views.
 */
#include "game/dialogue/DialogUIManager.h"

#include "framework/events/EnumEventSystem.h"
#include "game/dialogue/BubbleGroup.h"
#include "game/dialogue/LineRunner.h"
#include "game/dialogue/OptionView.h"
#include "game/panels/RecordPanel.h"
#include "game/panels/UIManager.h"

namespace Orvane {

void DialogUIManager::HideDialog() const {
    BubbleGroup::Instance()->HideDialog();
    optionView->HideOptions();
}

void DialogUIManager::RegisterScreenView(DialogViewType dialogViewType, Ref<ILineView> screenView) const {
    lineView->RegisterView(dialogViewType, screenView);
}

void DialogUIManager::UnRegisterScreenView(DialogViewType dialogViewType) const {
    if (lineView) // When the application ends, it may have gone before the view.
        lineView->UnRegisterView(dialogViewType);
}

void DialogUIManager::OnSingletonInit() {
    auto& bus = Framework::EnumEventSystem::Global();
    _subscriptions = {
        bus.Register(DialogEventEnum::LineStart, this, &DialogUIManager::AddDialogueLine),
        bus.Register(DialogEventEnum::OptionSelected, this, &DialogUIManager::AddDialogueLine),
        bus.Register(EventEnum::NextQuindle, this, &DialogUIManager::CleanDialogHistory),
        bus.Register(GameLoopEnum::GameQuit, this, &DialogUIManager::CleanDialogHistory),
    };
}

// The handlers are bound to this object, so they must leave the bus before it goes.
void DialogUIManager::OnSingletonDestroy() {
    Framework::UnRegisterAll(_subscriptions);
}

// A line is recorded when its text starts, so one that is skipped is in the history too. Task
// lines are left out.
void DialogUIManager::AddDialogueLine(const LineInfo& line) {
    if (line.character.dialogViewType != DialogViewType::Task)
        UIManager::Instance()->GetPanel<UI::RecordPanel>()->AppendDialogLine(line);
}

void DialogUIManager::CleanDialogHistory() {
    UIManager::Instance()->GetPanel<UI::RecordPanel>()->ClearDialog();
}

} // namespace Orvane
