// Shows and hides the clue board's panel, from its toggle button or the story, and lets the story wait until the
// player has closed it.
#pragma once

#include "framework/singleton/Singleton.h"

namespace Engine {
class Button;
class Canvas;
} // namespace Engine

namespace Orvane {

class ClueBoardManager : public Kit::Singleton<ClueBoardManager> {
public:
    static constexpr const char* kSkipNode = "SkipClueBoard";

    Ref<Engine::Canvas> clueBoardUI;
    Ref<SceneObject> iamgePointer; ///< Its image shows only while the board is open.
    Ref<Engine::Button> toggleButton;
    bool isBoardOpen = false;
    Signal<> OnClueBoardOpen;
    Signal<> OnClueBoardClose;

    Routine WaitForClose();
    void OpenClueBoard();
    void CloseClueBoard();
    /// Starts the node "SkipClueBoard" once the dialogue that runs now has ended; a second request while one waits
    /// takes its place, so that the node runs once.
    void SkipClueBoard();
    void ToggleClueBoard();

private:
    void OnStart() override;

    void Show(bool shown);

    REFLECT(ClueBoardManager, (), clueBoardUI, iamgePointer, toggleButton, ToggleClueBoard, CloseClueBoard);
};

} // namespace Orvane
