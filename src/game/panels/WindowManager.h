// Shows a progress window of its own for the dialogue. The first manager to wake stays for the rest of the run.
#pragma once

#include "engine/controls/ProgressDialog.h"
#include "engine/scene/Scenes.h"
#include "framework/events/EnumEventSystem.h"
#include "framework/singleton/Singleton.h"
#include "game/panels/ProgressWindow.h"

namespace Orvane {

class WindowManager final : public Kit::Singleton<WindowManager> {
public:
    /// Ends when the bar is full, after `duration` scaled seconds.
    Routine OpenProgressWindow(std::string title, std::string description, float duration) {
        return UI::RunProgressWindow(progressWindowTemplate, std::move(title), std::move(description), duration,
                                     {.end = 330, .rest = -611});
    }

    void OnSingletonInit() override {
        Engine::Scenes::KeepAcrossLoads(Object());
        // The routine that would have closed the window ends with the dialogue.
        Framework::EnumEventSystem::Global().Register(GameLoopEnum::GameQuit, progressWindowTemplate,
                                                      &Engine::ProgressDialog::Hide);
    }

    Ref<Engine::ProgressDialog> progressWindowTemplate;

    REFLECT(WindowManager, (), progressWindowTemplate);
};

} // namespace Orvane
