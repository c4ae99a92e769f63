/*
 * Keeps dialogue lines as a list of tasks, keyed by line ID in _taskDict. RunLine adds an entry
 * through MakeEntry, and CompleteTask and ClearTasks destroy entries again. OnWake must have found
 * the parent and loaded the template before a line arrives.
 */
#include "repair/screen/TaskScreen.h"

#include "engine/scene/Template.h"
#include "engine/ui/UiRect.h"
#include "framework/events/EnumEventSystem.h"
#include "framework/events/Events.h"
#include "framework/utility/ConstRef.h"
#include "game/dialogue/LineSyncToken.h"
#include "presentation/resources/ResourceKit.h"
#include "repair/screen/TaskItem.h"

namespace Orvane {

void TaskScreen::OnWake() {
    _taskListParent = Object().Find("Record");
    _taskItemTemplate = Framework::ResourceKit::LoadAssetSync<Engine::Template>(Utility::ConstRef::kTaskItemName);
}

void TaskScreen::RunLine(std::shared_ptr<LineSyncToken> token) {
    const LineInfo& line = token->lineInfo;
    // A repeated ID makes no second entry; the shown event is sent directly instead of through the
    // token.
    if (_taskDict.contains(line.lineId)) {
        Framework::EnumEventSystem::Global().Send(DialogEventEnum::LineShown);
    } else {
        _taskDict[line.lineId] = MakeEntry(line.lineText);
        token->TextStart();
        token->TextShown();
    }
    token->ForceAdvance();
}

void TaskScreen::CompleteTask(const std::string& lineId) {
    // Extracting also frees the ID, so the same line can be listed again later. An unknown ID
    // gives an empty node.
    if (const auto task = _taskDict.extract(lineId); task && task.mapped())
        task.mapped()->Destroy();
}

void TaskScreen::ClearTasks() {
    // The map is emptied before the first entry is destroyed.
    for (const auto& [lineId, entry] : std::exchange(_taskDict, {})) {
        if (entry)
            entry->Destroy();
    }
}

Ref<SceneObject> TaskScreen::MakeEntry(const std::string& text) const {
    const Ref<SceneObject> entry = _taskItemTemplate ? _taskItemTemplate->Instantiate(&*_taskListParent) : nullptr;
    if (entry) {
        entry->Get<TaskItem>()->SetText(text);
        // Updated after the text is set, so the layout takes the new text into account.
        _taskListParent->Get<Engine::UiRect>()->UpdateLayout();
    }
    return entry;
}

} // namespace Orvane
