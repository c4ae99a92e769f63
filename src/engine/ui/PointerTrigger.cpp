/*
 * Each override passes its event to Raise under the matching type, and Raise emits the signal that
 * Entry finds. Listeners are reached through the same Entry, so the list of entries decides both
 * who can listen and what is emitted.
 */
#include "engine/ui/PointerTrigger.h"

#include <algorithm>

namespace Engine {

Signal<const PointerEvent&>* PointerTrigger::Entry(PointerEventType type) {
    // A listed type gets its signal on first request. Taking a type off the list silences it but
    // leaves its signal in the map, whose elements keep their addresses as others are added.
    return std::ranges::find(entries, type) == entries.end() ? nullptr : &_listeners[type];
}

void PointerTrigger::OnPointerEnter(const PointerEvent& event) {
    Raise(PointerEventType::Enter, event);
}

void PointerTrigger::OnPointerExit(const PointerEvent& event) {
    Raise(PointerEventType::Exit, event);
}

void PointerTrigger::OnPointerDown(const PointerEvent& event) {
    Raise(PointerEventType::Down, event);
}

void PointerTrigger::OnPointerUp(const PointerEvent& event) {
    Raise(PointerEventType::Up, event);
}

void PointerTrigger::OnPointerClick(const PointerEvent& event) {
    Raise(PointerEventType::Click, event);
}

void PointerTrigger::OnBeginDrag(const PointerEvent& event) {
    Raise(PointerEventType::BeginDrag, event);
}

void PointerTrigger::OnDrag(const PointerEvent& event) {
    Raise(PointerEventType::Drag, event);
}

void PointerTrigger::OnEndDrag(const PointerEvent& event) {
    Raise(PointerEventType::EndDrag, event);
}

void PointerTrigger::OnDrop(const PointerEvent& event) {
    Raise(PointerEventType::Drop, event);
}

void PointerTrigger::OnScroll(const PointerEvent& event) {
    Raise(PointerEventType::Scroll, event);
}

void PointerTrigger::Raise(PointerEventType type, const PointerEvent& event) {
    if (const auto* listeners = Entry(type))
        listeners->Emit(event);
}

} // namespace Engine
