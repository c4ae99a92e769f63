/*
 * Builds the chapter list afresh at each opening and starts the chapter or save that the player
 * picks. A click on a row arrives in OnChapterSelected, which keeps that chapter for the restart
 * button. ClearContent runs before the list is filled and again after closing, so neither rows nor
 * a selection carry over. The buttons are connected on opening and disconnected when closing
 * begins, which keeps it to one connection each.
 */
#include "game/panels/ChapterPanel.h"

#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "framework/utility/CommonUtil.h"
#include "game/panels/ChapterItem.h"
#include "game/panels/UIManager.h"
#include "presentation/localization/LocalizationKit.h"

#include <algorithm>

namespace Orvane::UI {

void ChapterPanel::Close() {
    UIManager::Instance()->HidePanel(*this);
}

void ChapterPanel::OnOpened() {
    ClearContent();
    continueButton->clicked.Connect(*this, &ChapterPanel::OnContinueClick);
    restartButton->clicked.Connect(*this, &ChapterPanel::OnRestartClick);

    const std::vector<ChapterVo> chapters = chapterController->GetChapterList();
    errorInfo->Object().SetActive(chapters.empty());
    ribbonHint->Object().SetActive(std::ranges::any_of(chapters, &ChapterVo::hasSaveFile));
    for (const ChapterVo& chapter : chapters) {
        const Ref<SceneObject> row = chapterItemTemplate->Instantiate(chapterContentRect.Get());
        row->SetName(chapter.chapterSo->name);
        ChapterItem& item = *row->Get<ChapterItem>();
        item.Init(chapter);
        item.OnClick.Connect(*this, &ChapterPanel::OnChapterSelected);
    }
    ScrollToNewestSave(chapters);
}

/// The ribbon tells the player where they stopped, so its row is brought into a list too long to show whole.
void ChapterPanel::ScrollToNewestSave(const std::vector<ChapterVo>& chapters) const {
    const auto marked = std::ranges::find_if(chapters, &ChapterVo::hasSaveFile);
    const Ref<Engine::ScrollView> list = chapterContentRect->GetInParents<Engine::ScrollView>();
    // A single chapter needs no scrolling, and would make the division below one by zero.
    if (marked == chapters.end() || !list || chapters.size() < 2)
        return;
    const auto row = static_cast<float>(marked - chapters.begin());
    // With five chapters and the save in the third, row is 2 and the position 1 - 2/4 = 0.5; the
    // last row gives 0, the bottom.
    list->SetVerticalPosition(1 - row / static_cast<float>(chapters.size() - 1)); // The first row is at the top.
}

/// The buttons stop at once, although they are seen a little longer: a double click must not start two games.
void ChapterPanel::OnClosing() {
    continueButton->clicked.Disconnect(*this);
    restartButton->clicked.Disconnect(*this);
}

void ChapterPanel::OnClosed() {
    ClearContent();
}

void ChapterPanel::ClearContent() {
    chapterDetail->SetActive(false);
    _curChapterVo = {};
    Utility::CommonUtil::DestroyAllChildren(&chapterContentRect->Transform());
}

void ChapterPanel::OnChapterSelected(const ChapterVo& chapterVo) {
    chapterDetail->SetActive(true);
    chapterDetailText->SetText(Framework::LocalizationKit::LocalizeParam(chapterVo.desc));
    continueButton->Object().SetActive(chapterVo.hasSaveFile);
    _curChapterVo = chapterVo;
    // All rows are told, not just the clicked one, so that the earlier selection loses its sign.
    for (const Ref<ChapterItem>& item : chapterContentRect->GetAllInChildren<ChapterItem>())
        item->ShowSelection(chapterVo);
}

void ChapterPanel::OnContinueClick() {
    if (!_curChapterVo.hasSaveFile)
        Log::Warning("存档与关联篇章不匹配，请查找问题");
    // No chapter is passed, unlike in OnRestartClick: the save itself determines where the game
    // goes on.
    chapterController->StartWithSaveFile();
    Close();
}

void ChapterPanel::OnRestartClick() {
    chapterController->StartWithChapter(_curChapterVo);
    Close();
}

} // namespace Orvane::UI
