// Opens, closes and fetches the panels by their class.
#pragma once

#include "engine/ui/UiRect.h"
#include "game/panels/IUIPanel.h"

#include <functional>
#include <typeinfo>

namespace Orvane {

class IUIManager {
public:
    virtual ~IUIManager() = default;

    /// Does nothing, not even `call`, if the panel is open already.
    template <class T>
    void ShowPanel(const std::function<void(T&)>& call = {}) {
        if (UI::IUIPanel* panel = Open(typeid(T)); panel && call)
            call(dynamic_cast<T&>(*panel));
    }
    template <class T>
    void HidePanel() {
        Close(Find(typeid(T)), typeid(T));
    }
    template <class T>
    void HidePanel(T& panel) {
        Close(&panel, typeid(T));
    }
    /// None, with a note in the log, if there is no such panel.
    template <class T>
    Ref<T> GetPanel() const {
        return dynamic_cast<T*>(Fetch(typeid(T)));
    }

    /// The rectangle that holds the panels.
    virtual Ref<Engine::UiRect> Canvas() const = 0;
    virtual Vec2 Resolution() const = 0;
    virtual void SetResolution(Vec2 resolution) = 0;

private:
    // Templates cannot be virtual, so these stand behind them.
    virtual UI::IUIPanel* Find(const std::type_info& type) const = 0;
    virtual UI::IUIPanel* Fetch(const std::type_info& type) const = 0;
    /// The panel, if this call opened it.
    virtual UI::IUIPanel* Open(const std::type_info& type) = 0;
    virtual void Close(UI::IUIPanel* panel, const std::type_info& type) = 0;
};

} // namespace Orvane
