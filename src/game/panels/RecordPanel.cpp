#include "game/panels/RecordPanel.h"

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "framework/utility/CommonUtil.h"
#include "game/panels/RecordItem.h"
#include "game/panels/UIManager.h"

#include <algorithm>

namespace Orvane::UI {
namespace {

/// More than fill the window. A long history gets its older rows over the following frames, and so never stalls one.
constexpr std::size_t kRowsInOneFrame = 40;
/// A long history is taken away while the window closes, a share in each frame, and what is left once it has closed.
constexpr std::size_t kRowsRemovedInOneFrame = 250;

} // namespace

void RecordPanel::ClearDialog() {
    _recordDataList.clear();
    _linesWithoutRow = 0;
}

void RecordPanel::HideRecord() {
    _linesWithoutRow = 0;
    Utility::CommonUtil::DestroyAllChildren(&recordRoot->Transform());
}

void RecordPanel::ReturnGame() {
    UIManager::Instance()->HidePanel<RecordPanel>();
}

void RecordPanel::OnOpening() {
    closeBtn->clicked.Connect(*this, ReturnGame);
    _linesWithoutRow = _recordDataList.size();
    AddOlderRows(kRowsInOneFrame);
    scrollRect->SetVerticalPosition(0);
}

void RecordPanel::OnClosing() {
    closeBtn->clicked.Clear();
    _linesWithoutRow = 0;
}

void RecordPanel::OnClosed() {
    HideRecord();
}

void RecordPanel::OnFrame() {
    if (IsClosing())
        RemoveOldestRows(kRowsRemovedInOneFrame);
    else
        AddOlderRows(kRowsInOneFrame);
}

void RecordPanel::AddOlderRows(std::size_t count) {
    for (; count > 0 && _linesWithoutRow > 0; --count) {
        const LineInfo& line = _recordDataList[--_linesWithoutRow];
        const Ref<SceneObject> row = recordTemplate->Instantiate(recordRoot.Get());
        row->SetSiblingIndex(0);
        row->Get<RecordItem>()->Init(line);
    }
}

void RecordPanel::RemoveOldestRows(std::size_t count) const {
    // What was destroyed in an earlier frame is gone by now.
    for (std::size_t index = 0; index < std::min(count, recordRoot->ChildCount()); ++index)
        recordRoot->Child(index).Destroy();
}

} // namespace Orvane::UI
