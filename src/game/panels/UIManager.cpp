/*
 * Registers the panels under the UI canvas by their class, then opens and closes them through that
 * pool. Open and Close keep the stack of closeable panels in step with what is shown, and Escape
 * works from the top of that stack. The game's life cycle events swap the title screen and the
 * bar.
 */
#include "game/panels/UIManager.h"

#include "engine/core/Input.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointing.h"
#include "framework/events/EnumEventSystem.h"
#include "game/panels/EndPanel.h"
#include "game/panels/MainPanel.h"
#include "game/panels/PlayToolPanel.h"
#include "game/panels/RecordPanel.h"
#include "game/panels/SettingPanel.h"
#include "game/panels/StartPanel.h"
#include "presentation/camera/CameraKit.h"

#include <algorithm>

namespace Orvane {

using namespace UI;

namespace {

void LogUnregistered(const std::type_info& type) {
    Log::Info("panel " + Engine::QualifiedNameOf(type) + " 未注册");
}

} // namespace

void UIManager::OnSingletonInit() {
    _uiCamera = Object().Find("UI Camera")->Get<Engine::Camera>();
    _canvas = Object().Find("UI Canvas")->Get<Engine::UiRect>();
    _dialogCanvas = Object().Find("Dialog Canvas")->Get<Engine::UiRect>();
    _raycaster = _canvas->Object().Get<Engine::Canvas>();
    Framework::CameraKit::SetUICamera(_uiCamera);

    // Inactive panels are included, since one that starts hidden must still be found when it is
    // first shown.
    for (const Ref<IUIPanel>& panel : _canvas->Object().GetAllInChildren<IUIPanel>(Engine::Inactive::Include)) {
        // Through a reference, typeid gives the panel's actual class and not IUIPanel. Each class
        // has one place in the pool, so a second panel of the same class would replace the first.
        const IUIPanel& concrete = *panel;
        _panelPool[typeid(concrete)] = panel;
    }

    auto& bus = Framework::EnumEventSystem::Global();
    bus.Register(GameLoopEnum::AppStart, this, &UIManager::OnAppStart);
    bus.Register(GameLoopEnum::GameStart, this, &UIManager::OnGameStart);
    bus.Register(GameLoopEnum::GameQuit, this, &UIManager::OnGameQuit);
}

// Any graphic reported under the pointer may carry the tag, not just the first. An empty tag
// matches nothing, or every untagged object could count.
bool UIManager::IsOverRegion(std::string_view regionTag) const {
    return !regionTag.empty() &&
           std::ranges::any_of(Engine::Pointing::GraphicsAt(*_raycaster, Engine::Input::Pointer()),
                               [&](const SceneObject* hit) { return hit->Tag() == regionTag; });
}

// Asks the pool and not the stack, because Close takes a panel off the stack before it hides it,
// and a panel still closing must count.
bool UIManager::IsPopupOpen() const {
    return std::ranges::any_of(_panelPool, [](const auto& entry) {
        const Ref<IUIPanel>& panel = entry.second;
        return panel && panel->IsCloseable() && panel->IsOpen();
    });
}

Vec3 UIManager::GetDialogUIPos(Vec3 screenPos) {
    return {Instance()->_dialogCanvas->ScreenToLocal(screenPos).value_or(Vec2(0)), 0};
}

// Each press of Escape closes one pop-up, the last opened first; with none on the stack it opens
// the settings.
void UIManager::OnFrame() {
    if (Engine::Input::WasPressed(Engine::Key::Escape)) {
        if (_panelStack.empty())
            ShowPanel<SettingPanel>();
        else
            HidePanel(*_panelStack.back());
    }
    if (Engine::Input::WasPressed(Engine::Key::C)) {
        if (const Ref<MainPanel> bar = GetPanel<MainPanel>(); bar && bar->IsOpen())
            HidePanel<MainPanel>();
        else
            ShowPanel<MainPanel>();
    }
}

void UIManager::OnAppStart() {
    ShowPanel<StartPanel>();
    ShowPanel<PlayToolPanel>();
    HidePanel<MainPanel>();
    HidePanel<SettingPanel>();
    HidePanel<RecordPanel>();
    HidePanel<EndPanel>();
}

// PlayToolPanel, shown at the start of the app, is left alone here and in OnGameQuit.
void UIManager::OnGameStart() {
    HidePanel<StartPanel>();
    ShowPanel<MainPanel>();
}

void UIManager::OnGameQuit() {
    HidePanel<MainPanel>();
    ShowPanel<StartPanel>();
}

IUIPanel* UIManager::Find(const std::type_info& type) const {
    const auto entry = _panelPool.find(type);
    return entry == _panelPool.end() ? nullptr : entry->second.Get();
}

IUIPanel* UIManager::Fetch(const std::type_info& type) const {
    IUIPanel* panel = Find(type);
    if (!panel)
        Log::Info("没有找到" + Engine::QualifiedNameOf(type));
    return panel;
}

// Null means that the panel is unknown or already open. The second case also keeps a panel from
// being stacked twice.
IUIPanel* UIManager::Open(const std::type_info& type) {
    IUIPanel* panel = Find(type);
    if (!panel)
        LogUnregistered(type);
    if (!panel || panel->IsOpen())
        return nullptr;
    // Panels that are not closeable stay off the stack, so Escape passes them over.
    if (panel->IsCloseable())
        _panelStack.emplace_back(panel);
    panel->Show();
    return panel;
}

// The type serves only the log. What counts is that the pool holds this very panel for its class;
// another instance is refused.
void UIManager::Close(IUIPanel* panel, const std::type_info& type) {
    if (!panel || Find(typeid(*panel)) != panel) {
        LogUnregistered(type);
        return;
    }
    if (!panel->IsOpen())
        return;
    // Removes the panel wherever it stands, as pop-ups need not close in the order they opened.
    std::erase(_panelStack, Ref(panel));
    panel->Hide();
}

} // namespace Orvane
