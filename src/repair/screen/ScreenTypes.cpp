/*
 * Hands the screen, the task list and its entries to the engine's type registration in one call.
 */
#include "repair/screen/ScreenTypes.h"

#include "engine/core/Reflection.h"
#include "engine/text/Text.h"
#include "engine/ui/UiRect.h"
#include "repair/screen/ScreenSystem.h"
#include "repair/screen/TaskItem.h"
#include "repair/screen/TaskScreen.h"

namespace Orvane {

void RegisterScreenTypes() {
    Engine::RegisterTypes<FixSystem::ScreenSystem, TaskItem, TaskScreen>();
}

} // namespace Orvane
