// The scene-wide manager of the panels under its child "UI Canvas", which owns them. It keeps the stack of open
// pop-ups, follows the game's life cycle, and answers the keys Escape and C.
#pragma once

#include "engine/render/Camera.h"
#include "framework/singleton/Singleton.h"
#include "game/panels/IUIManager.h"

#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Orvane {

class UIManager : public Kit::Singleton<UIManager>, public IUIManager {
public:
    void OnSingletonInit() override;

    Ref<Engine::UiRect> Canvas() const override { return _canvas; }
    Vec2 Resolution() const override { return _resolution; }
    void SetResolution(Vec2 resolution) override { _resolution = resolution; }
    Ref<Engine::Camera> UICamera() const { return _uiCamera; }
    /// The rectangle that holds the speech bubbles.
    Ref<Engine::UiRect> DialogCanvas() const { return _dialogCanvas; }

    /// Whether the pointer is over something of the UI canvas that carries this tag.
    bool IsOverRegion(std::string_view regionTag) const;
    /// Whether a pop-up panel is open, or still closing. Nothing behind it takes the player's input meanwhile.
    bool IsPopupOpen() const;
    /// From a screen point to the dialogue canvas's own space; the origin when that fails.
    static Vec3 GetDialogUIPos(Vec3 screenPos);

private:
    void OnFrame() override;
    void OnAppStart();
    void OnGameStart();
    void OnGameQuit();

    UI::IUIPanel* Find(const std::type_info& type) const override;
    UI::IUIPanel* Fetch(const std::type_info& type) const override;
    UI::IUIPanel* Open(const std::type_info& type) override;
    void Close(UI::IUIPanel* panel, const std::type_info& type) override;

    std::unordered_map<std::type_index, Ref<UI::IUIPanel>> _panelPool;
    std::vector<Ref<UI::IUIPanel>> _panelStack; ///< The most recently opened is last.
    Ref<Engine::UiRect> _canvas;
    Ref<Engine::UiRect> _dialogCanvas;
    Ref<Engine::Camera> _uiCamera;
    Ref<Engine::Canvas> _raycaster;
    Vec2 _resolution{0};
};

} // namespace Orvane
