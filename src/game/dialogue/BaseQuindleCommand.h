// The dialogue commands that belong to no one place of the story. Each hands over to the service that does the work.
#pragma once

#include "framework/Basics.h"

namespace Orvane::BaseQuindleCommand {

/// Ends the chapter. The move to the next does not depend on the dialogue that asked for it.
void NextQuindle();
void OpenEndMenu();
void HideDialog();

/// `duration` has no effect.
Routine LoadScene(std::string sceneName, float duration);
/// Unloads the story scene, whatever `sceneName` says.
Routine UnloadScene(std::string sceneName);

// "In" covers the screen, "out" uncovers it.
Routine FadeIn(float duration);
Routine FadeOut(float duration);
void FadeInSync(float duration);
void FadeOutSync(float duration);

Routine ShowObj(std::string picName);
Routine HideObj();
Routine ShowFullScreen(std::string picName);
Routine HideFullScreen();
Routine OpenProgressWindow(std::string title, std::string description, float duration);
Routine OpenWarningWindow(std::string description);
Routine FlashRed(float duration);

// Retired: they only say so in the log.
void SwitchTV(const std::string& picName);
void ShowTVScene(float duration);

} // namespace Orvane::BaseQuindleCommand
