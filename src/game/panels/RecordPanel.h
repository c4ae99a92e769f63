// The dialogue history, a pop-up that pauses the game. It keeps every line until it is cleared; the rows
// that show them exist only while it is open.
#pragma once

#include "game/dialogue/LineInfo.h"
#include "game/panels/PopupPanel.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
class ScrollView;
class Template;
} // namespace Engine

namespace Orvane::UI {

class RecordPanel : public PopupPanel {
public:
    Ref<Engine::Image> popupBackground;
    Ref<Engine::Button> closeBtn;
    Ref<Engine::ScrollView> scrollRect;
    Ref<SceneObject> recordRoot; ///< With its pivot at the bottom, so that rows added above move nothing in view.
    std::shared_ptr<Engine::Template> recordTemplate;

    void AppendDialogLine(LineInfo lineInfo) { _recordDataList.push_back(std::move(lineInfo)); }
    void ClearDialog();
    /// Destroys the rows.
    void HideRecord();
    static void ReturnGame();

private:
    Engine::Image& Backdrop() const override { return *popupBackground; }
    bool PausesGame() const override { return true; }
    void OnOpening() override;
    void OnClosing() override;
    void OnClosed() override;
    void OnFrame() override;

    /// Makes rows for up to that many of the newest lines that have none yet.
    void AddOlderRows(std::size_t count);
    /// Destroys up to that many of the oldest rows.
    void RemoveOldestRows(std::size_t count) const;

    std::vector<LineInfo> _recordDataList;
    std::size_t _linesWithoutRow = 0;

    REFLECT(RecordPanel, (PopupPanel), popupBackground, closeBtn, scrollRect, recordRoot, recordTemplate);
};

} // namespace Orvane::UI
