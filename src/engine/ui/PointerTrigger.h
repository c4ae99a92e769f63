// Turns pointer events into signals, for the event types that the scene lists. It takes every event that reaches it.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

#include <map>
#include <vector>

namespace Engine {

class PointerTrigger : public Component, public PointerHandler {
public:
    std::vector<PointerEventType> entries;

    /// The listeners of one event type, or null when the trigger has no entry for it.
    Signal<const PointerEvent&>* Entry(PointerEventType type);

protected:
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDrop(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

private:
    void Raise(PointerEventType type, const PointerEvent& event);

    std::map<PointerEventType, Signal<const PointerEvent&>> _listeners;

    REFLECT(PointerTrigger, (), entries);
};

} // namespace Engine
