// The clue windows that the story opens, and the notification at the top of the screen. A window shows one new
// punched tape until the story collects it into the favourites.
#pragma once

#include "framework/Basics.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {
class Notification;
class Template;
} // namespace Engine

namespace Orvane {

class ClueManager : public Component {
public:
    std::shared_ptr<Engine::Template> punchTapeclueTemplate; ///< The clue window.
    Ref<SceneObject> canvas;                                 ///< Where windows open.
    Ref<SceneObject> currentClue;                            ///< The window opened last, until it is collected.
    Ref<Engine::Notification> TopNotification;

    void GeneratePunchTapeWindow(std::string clueName, std::string category, std::string memoryIndex,
                                 bool directlyAddToFavorites);
    /// Collects the open window; does nothing when given a node.
    void EnabeClueInteraction(const std::optional<std::string>& nodeID);
    /// A "l10n." text is shown in the selected language.
    void ShowNotification(const std::string& Title, const std::string& message);
    /// Opens a sample tape, which it does not remember as the current window.
    void GetPunchTape();

private:
    Ref<SceneObject> OpenWindow(const std::shared_ptr<class PunchTape>& tape);

    REFLECT(ClueManager, (), punchTapeclueTemplate, canvas, TopNotification, GetPunchTape);
};

} // namespace Orvane
