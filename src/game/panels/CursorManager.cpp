/*
 * Places an image at the pointer after each frame and picks its sprite from what the game is
 * doing. CurrentState asks the game loop first, then the dialogue, then the event system, and
 * SpriteOf turns the answer into one of the sprites set on the component. OnStart finds the image,
 * so it has to run before the first OnAfterFrame.
 */
#include "game/panels/CursorManager.h"

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/ui/Image.h"
#include "framework/interaction/EventSystemEx.h"
#include "game/dialogue/DialogController.h"
#include "game/loop/GameManager.h"
#include "game/panels/UIManager.h"

namespace Orvane {
namespace {

// Line states not named here, such as one with no line running, show the ordinary pointer.
CursorStateEnum StateInDialog(LineSyncState line) {
    switch (line) {
    case LineSyncState::PlayText:
    case LineSyncState::AdvanceDelay:
        return CursorStateEnum::PlayText;
    case LineSyncState::WaitForAdvance:
    case LineSyncState::WaitForAutoAdvance:
        return CursorStateEnum::WaitForAdvance;
    case LineSyncState::InOption:
        return CursorStateEnum::InOption;
    default:
        return CursorStateEnum::Default;
    }
}

CursorStateEnum StateAtWork(Framework::TriggerEnum pointer) {
    if (pointer == Framework::TriggerEnum::Dragging)
        return CursorStateEnum::Dragging;
    return pointer == Framework::TriggerEnum::PointerOver ? CursorStateEnum::PointerOver : CursorStateEnum::Default;
}

CursorStateEnum CurrentState() {
    const GameLoopState& game = GameManager::Instance()->state;
    // This test comes first, so a dialogue that is paused, or a pointer over "MainUI", gives the
    // default sprite whatever the line is doing.
    if (!game.isInGame || game.isInPause || UIManager::Instance()->IsOverRegion("MainUI"))
        return CursorStateEnum::Default;
    if (game.isInDialog)
        return StateInDialog(DialogController::Instance()->GetDialogState());
    // Reached only outside dialogue, so hovering and dragging do not change the pointer while a
    // line is on screen.
    return StateAtWork(Framework::EventSystemEx::Instance()->GetPointerState());
}

} // namespace

void CursorManager::OnStart() {
    if (border)
        border->SetActive(true);
    _cursor = Object().Find("Cursor")->Get<Engine::Image>();
    _cursor->SetSprite(defaultCursor);
}

void CursorManager::OnAfterFrame() {
    const Vec2 pointer = Engine::Input::Pointer();
    _cursor->Transform().SetPosition(glm::round(pointer));
    _cursor->SetSprite(SpriteOf(CurrentState()));

    // Nothing is drawn on the bars beside the picture, so there the system's pointer stands in.
    const bool isOutside = !Engine::Rect{{0, 0}, Engine::Screen::Size()}.Contains(pointer);
    _cursor->SetEnabled(!isOutside);
    // The exchange stores the new value and compares the old one, so the window is told only when
    // the pointer crosses the edge. The flag starts as true, so a first frame inside the picture
    // hides the system's pointer.
    if (std::exchange(_showsSystemCursor, isOutside) != isOutside)
        Engine::Application::Current().Window().ShowSystemCursor(isOutside);
}

const std::shared_ptr<Engine::Sprite>& CursorManager::SpriteOf(CursorStateEnum state) const {
    switch (state) {
    case CursorStateEnum::PlayText:
        return talking;
    case CursorStateEnum::WaitForAdvance:
        return nextTalk;
    case CursorStateEnum::InOption:
        return option;
    case CursorStateEnum::Dragging:
        return holding;
    case CursorStateEnum::PointerOver:
        return interactive;
    default:
        return defaultCursor;
    }
}

} // namespace Orvane
