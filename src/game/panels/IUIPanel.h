// A screen panel. Only the UI manager opens and closes one.
#pragma once

#include "framework/Basics.h"

namespace Orvane::UI {

class IUIPanel {
public:
    virtual ~IUIPanel() = default;

    virtual void Show() {}
    virtual void Hide() {}
    virtual bool IsOpen() const = 0;
    /// Whether it goes on the panel stack, so that Escape closes it.
    virtual bool IsCloseable() const = 0;
};

/// A panel that is not closeable, and opens and closes at once with its object.
class PlainPanel : public Component, public IUIPanel {
public:
    void Show() override { Object().SetActive(true); }
    void Hide() override { Object().SetActive(false); }
    bool IsOpen() const override { return Object().IsActiveSelf(); }
    bool IsCloseable() const override { return false; }
};

} // namespace Orvane::UI
