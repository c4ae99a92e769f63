/*
 * Types dialogue lines onto the screen and reports their progress through the line's token.
 * RunLine sets the title, lets AddLine make a typewriter from the template, and signals the start
 * and later the end of the text. The typewriters wait in _lineQueue, which decides what is removed
 * when space runs out. OnWake must come first: it loads the template, finds the task list and
 * registers both dialogue views.
 */
#include "repair/screen/ScreenSystem.h"

#include "engine/core/Strings.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "engine/text/Typewriter.h"
#include "engine/tween/Tweens.h"
#include "framework/utility/ConstRef.h"
#include "game/RepairRegistry.h"
#include "game/dialogue/BubbleSlotGroup.h"
#include "game/dialogue/DialogUIManager.h"
#include "game/dialogue/LineSyncToken.h"
#include "game/storage/SettingLoader.h"
#include "presentation/resources/ResourceKit.h"
#include "repair/screen/TaskScreen.h"

namespace Orvane::FixSystem {
namespace {

using Engine::Typewriter;

constexpr float kTaskPanelX = -7.12f;
constexpr float kTaskPanelSlideSeconds = 1;

// An empty text would take no line on the screen.
constexpr std::string_view kBlankLine = "         ";

float GetTextSpeedValue() {
    return SettingLoader::TextSpeed();
}

} // namespace

void ScreenSystem::OnWake() {
    // Found before the registrations, because the task view is registered with this reference.
    _taskScreen = Object().GetInChildren<TaskScreen>();
    _textItemTemplate = Framework::ResourceKit::LoadAssetSync<Engine::Template>(Utility::ConstRef::kScreenTextName);
    _bubbleSlotGroup = Object().GetInChildren<BubbleSlotGroup>();
    SystemDic().Register<ScreenSystem>(this);
    DialogUIManager::Instance()->RegisterScreenView(DialogViewType::Screen, this);
    DialogUIManager::Instance()->RegisterScreenView(DialogViewType::Task, _taskScreen);
}

void ScreenSystem::OnDestroy() {
    SystemDic().Unregister<ScreenSystem>();
    // The manager may be gone already when the scene is torn down, so it is tested here.
    if (const auto views = DialogUIManager::Instance()) {
        views->UnRegisterScreenView(DialogViewType::Screen);
        views->UnRegisterScreenView(DialogViewType::Task);
    }
}

void ScreenSystem::RunLine(std::shared_ptr<LineSyncToken> token) {
    LineInfo& line = token->lineInfo;
    if (Engine::Trim(line.lineText).empty())
        line.lineText = kBlankLine;
    ShowTitle(line.character.GetActorName());
    const Ref<Typewriter> typewriter = AddLine(line.lineText);
    token->TextStart();
    textRoot->UpdateLayout();

    if (!typewriter) { // The dialogue must not wait for a line that could not be made.
        token->TextShown();
        return;
    }
    // The handler holds the token, which keeps it alive after RunLine has returned, while the text
    // is still being typed.
    typewriter->shown.Connect(*this, [typewriter, token = std::move(token)] {
        typewriter->shown.Clear();
        token->TextShown();
    });
}

void ScreenSystem::ClearTextScreen() {
    while (!_lineQueue.empty())
        RemoveOldestLine();
    ShowTitle("");
}

void ScreenSystem::ShowTaskPanel() const {
    // The target is a fixed x, so a repeated call ends at the same place.
    Engine::Tweens::MoveLocalX(_taskScreen->Transform(), kTaskPanelX, kTaskPanelSlideSeconds);
}

void ScreenSystem::ShowTitle(std::string targetTitle) const {
    title->SetText(std::move(targetTitle));
}

Ref<Typewriter> ScreenSystem::AddLine(const std::string& text) {
    // Made before any old line is removed, so a missing template leaves the screen's lines as they
    // were.
    const Ref<SceneObject> object = _textItemTemplate ? _textItemTemplate->Instantiate(&textRoot->Object()) : nullptr;
    if (!object)
        return {};

    // One line makes way for one line, however long either is.
    textForEstimation->SetText(text);
    // The sum counts wrapped lines, not entries. With maxLineNum 10 and 9 lines shown, a text of
    // one line fits, as 10 is not over the limit; a text of two gives 11 and removes the oldest
    // entry.
    if (!_lineQueue.empty() && textForEstimation->LineCount() + CountShownLines() > maxLineNum)
        RemoveOldestLine();

    const Ref<Typewriter> typewriter = _lineQueue.emplace_back(object->Get<Typewriter>());
    // The setting is read for each line, so a changed speed applies from the next line on.
    typewriter->SetSpeed(GetTextSpeedValue());
    typewriter->Play(text);
    return typewriter;
}

int ScreenSystem::CountShownLines() const {
    int count = 0;
    for (const Ref<Typewriter>& line : _lineQueue)
        count += line->Target().LineCount();
    return count;
}

// Needs a queue that is not empty; both callers test that. The object is destroyed before its
// reference is popped.
void ScreenSystem::RemoveOldestLine() {
    _lineQueue.front()->Object().Destroy();
    _lineQueue.pop_front();
}

} // namespace Orvane::FixSystem
