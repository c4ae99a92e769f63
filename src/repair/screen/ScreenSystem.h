// The repair room's screen: the dialogue view that types lines out one below the other, under the speaker's name. It
// owns the objects of its lines, and carries the task list and the bubble slots of the board. It is found in the repair
// registry.
#pragma once

#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "framework/Basics.h"
#include "game/dialogue/ILineView.h"

#include <deque>
#include <memory>
#include <string>

namespace Engine {
class Template;
class Text;
class Typewriter;
class UiRect;
} // namespace Engine

namespace Orvane {
class BubbleSlotGroup;
class TaskScreen;
} // namespace Orvane

namespace Orvane::FixSystem {

class ScreenSystem : public Component, public ILineView {
public:
    void RunLine(std::shared_ptr<LineSyncToken> token) override;
    /// Removes the lines and the title.
    void ClearTextScreen();
    /// Slides the task list into view, without waiting for it.
    void ShowTaskPanel() const;
    void ShowTitle(std::string targetTitle) const;

    Ref<BubbleSlotGroup> GetBubbleSlotGroup() const { return _bubbleSlotGroup; }
    Ref<TaskScreen> GetTaskScreen() const { return _taskScreen; }

private:
    void OnWake() override;
    void OnDestroy() override;

    /// None if the line template is missing.
    Ref<Engine::Typewriter> AddLine(const std::string& text);
    int CountShownLines() const;
    void RemoveOldestLine();

    Ref<Engine::Text> title;
    Ref<Engine::UiRect> textRoot;        ///< The parent of the lines.
    Ref<Engine::Text> textForEstimation; ///< Hidden, and set like a line.
    int maxLineNum = 10;

    std::shared_ptr<Engine::Template> _textItemTemplate;
    std::deque<Ref<Engine::Typewriter>> _lineQueue; ///< Oldest first.
    Ref<BubbleSlotGroup> _bubbleSlotGroup;
    Ref<TaskScreen> _taskScreen;

    REFLECT(ScreenSystem, (), title, textRoot, textForEstimation, maxLineNum);
};

} // namespace Orvane::FixSystem
