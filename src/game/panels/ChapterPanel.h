// The pop-up that lists the chapters reached, to start one again or to continue from the newest save. Its rows are made
// when it has opened and destroyed when it has closed.
#pragma once

#include "game/loop/ChapterController.h"
#include "game/panels/PopupPanel.h"

namespace Engine {
class Button;
class Template;
class Text;
} // namespace Engine

namespace Orvane::UI {

class ChapterPanel : public PopupPanel {
public:
    Ref<ChapterController> chapterController;
    Ref<Engine::Image> background;
    Ref<SceneObject> chapterContentRect; ///< The parent of the rows.
    Ref<Engine::Text> errorInfo;         ///< Shown when there is no chapter.
    Ref<Engine::Text> ribbonHint;        ///< Explains the ribbon, and is shown only while one is there.
    Ref<SceneObject> chapterDetail;
    Ref<Engine::Text> chapterDetailText;
    Ref<Engine::Button> continueButton;
    Ref<Engine::Button> restartButton;
    std::shared_ptr<Engine::Template> chapterItemTemplate;

    void Close();

private:
    Engine::Image& Backdrop() const override { return *background; }
    bool PausesGame() const override { return false; }
    void OnOpened() override;
    void OnClosing() override;
    void OnClosed() override;

    void ClearContent();
    void OnChapterSelected(const ChapterVo& chapterVo);
    void ScrollToNewestSave(const std::vector<ChapterVo>& chapters) const;
    void OnContinueClick();
    void OnRestartClick();

    ChapterVo _curChapterVo;

    REFLECT(ChapterPanel, (PopupPanel), chapterController, background, chapterContentRect, errorInfo, ribbonHint,
            chapterDetail, chapterDetailText, continueButton, restartButton, chapterItemTemplate, Close);
};

} // namespace Orvane::UI
