// The surface that the story draws on: the screen fade, a framed picture, a full-screen picture, a red flash, and the
// progress and warning windows. All are its children. Durations are scaled seconds.
#pragma once

#include "game/panels/IUIPanel.h"

#include <string>

namespace Engine {
class Image;
class ModalDialog;
class ProgressDialog;
} // namespace Engine

namespace Orvane::UI {

class PlayToolPanel : public PlainPanel {
public:
    /// The box that the framed picture must fit.
    float objWidth = 640;
    float objHeight = 480;

    /// Covers the screen.
    Routine FadeInAsync(float duration = 1);
    /// Uncovers it.
    Routine FadeOutAsync(float duration = 1);
    /// These two only start the fade.
    void FadeInSync(float duration = 1);
    void FadeOutSync(float duration = 1);
    /// How far the fade hides the screen, from 0 to 1.
    float Cover() const;
    /// Whether it hides it wholly: from the end of covering it until it begins to uncover it.
    bool IsCovering() const;

    /// Pictures are named within "Art/Obj/". A missing one is logged, and nothing is shown.
    Routine ShowObj(std::string picName);
    Routine HideObj();
    Routine ShowFullScreen(std::string picName);
    Routine HideFullScreen();

    /// The texts of the two windows may be "l10n." keys.
    Routine OpenProgressWindow(std::string title, std::string description, float duration);
    /// Ends when the player has closed the window.
    Routine OpenWarningWindow(std::string description);
    /// The same, for code that does not wait for the player.
    void ShowWarning(std::string description);
    Routine FlashRed(float duration);

    /// Clears away all but the screen fade.
    void HideAll();

private:
    void OnWake() override;

    Ref<Engine::Image> _fadeImage;
    Ref<SceneObject> _showObjPanel;
    Ref<Engine::Image> _showObjImage;
    Ref<Engine::Image> _fullScreenImage;
    Ref<Engine::Image> _redFlash;
    Ref<Engine::ProgressDialog> _window;
    Ref<Engine::ModalDialog> _warningWindow;

    REFLECT(PlayToolPanel, (), objWidth, objHeight);
};

/// The UI manager's. Throws if it has none.
PlayToolPanel& PlayTool();

} // namespace Orvane::UI
