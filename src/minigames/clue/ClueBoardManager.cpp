/*
 * Opening and closing both set `isBoardOpen`, switch the panel and the pointer image through Show,
 * and emit their signal last, so that listeners find the new state in place. WaitForClose polls
 * that flag once a frame and returns at once if the board is not open.
 */
#include "minigames/clue/ClueBoardManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/dialogue/DialogController.h"

namespace Orvane {

Routine ClueBoardManager::WaitForClose() {
    while (isBoardOpen)
        co_await NextFrame();
}

void ClueBoardManager::OpenClueBoard() {
    Show(true);
    isBoardOpen = true;
    OnClueBoardOpen.Emit();
}

void ClueBoardManager::CloseClueBoard() {
    isBoardOpen = false;
    Show(false);
    OnClueBoardClose.Emit();
}

void ClueBoardManager::SkipClueBoard() {
    StartNodeWhenIdleIfDialogue(kSkipNode);
}

void ClueBoardManager::ToggleClueBoard() {
    Log::Info("触发打开关闭诊疗面板");
    if (isBoardOpen)
        CloseClueBoard();
    else
        OpenClueBoard();
}

void ClueBoardManager::OnStart() {
    Show(false);
    if (toggleButton)
        toggleButton->clicked.Connect(*this, &ClueBoardManager::ToggleClueBoard);
}

void ClueBoardManager::Show(bool shown) {
    if (clueBoardUI)
        clueBoardUI->SetEnabled(shown);
    // Only the image is switched; the pointer's object stays as it is.
    if (const Ref<Engine::Image> pointer = iamgePointer ? iamgePointer->Get<Engine::Image>() : nullptr)
        pointer->SetEnabled(shown);
}

} // namespace Orvane
