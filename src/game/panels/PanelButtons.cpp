/*
 * Finds a button's click signal by its path below a panel, and hands web addresses to the desktop,
 * logging a warning when that fails.
 */
#include "game/panels/PanelButtons.h"

#include "engine/core/Application.h"
#include "engine/ui/Button.h"

namespace Orvane::UI {

Signal<>& ClickOf(const Component& panel, std::string_view path) {
    return panel.Object().Find(path)->Get<Engine::Button>()->clicked;
}

void OpenWebPage(const std::string& address) {
    if (!Engine::Application::Current().Desktop().OpenWebAddress(address))
        Log::Warning("No browser could be opened for " + address);
}

} // namespace Orvane::UI
