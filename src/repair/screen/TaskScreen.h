// The task list beside the screen: the dialogue view whose lines stay as entries until they are completed. The entries
// are children of its child "Record".
#pragma once

#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "framework/Basics.h"
#include "game/dialogue/ILineView.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {
class Template;
} // namespace Engine

namespace Orvane {

class TaskScreen : public Component, public ILineView {
public:
    /// Adds the line unless it is listed already, and moves the dialogue on at once.
    void RunLine(std::shared_ptr<LineSyncToken> token) override;
    /// Does nothing for an ID that is not listed.
    void CompleteTask(const std::string& lineId);
    void ClearTasks();

private:
    void OnWake() override;
    Ref<SceneObject> MakeEntry(const std::string& text) const;

    Ref<SceneObject> _taskListParent;
    std::shared_ptr<Engine::Template> _taskItemTemplate;
    std::map<std::string, Ref<SceneObject>> _taskDict; ///< By line ID.

    REFLECT(TaskScreen, ());
};

} // namespace Orvane
