#include "framework/interaction/EventTriggerEx.h"

namespace Orvane::Framework {

using Engine::PointerEvent;
using Engine::PointerEventType;

void EventTriggerEx::Register(PointerEventType triggerType, Listener listener) {
    if (auto* listeners = ListenersOf(triggerType))
        listeners->Register(std::move(listener));
}

void EventTriggerEx::UnRegister(PointerEventType triggerType, const Listener& listener) {
    if (auto* listeners = ListenersOf(triggerType))
        listeners->UnRegister(listener);
}

/// The entry's signal cannot tell one listener of an owner from another, so they are kept in an event behind it.
EasyEvent<PointerEvent>* EventTriggerEx::ListenersOf(PointerEventType triggerType) {
    auto* entry = Entry(triggerType);
    if (!entry) {
        Log::Warning(std::string(Engine::EnumName(triggerType)) + "未添加");
        return nullptr;
    }
    const auto [place, isNew] = _registered.try_emplace(triggerType);
    EasyEvent<PointerEvent>* listeners = &place->second;
    if (isNew)
        entry->Connect(*this, [listeners](const PointerEvent& event) { listeners->Trigger(event); });
    return listeners;
}

/// A part that is switched off in the player's hand may never hear of the release.
void EventTriggerEx::OnDisable() {
    _isPressWaiting = false;
    for (const auto note : {&EventSystemEx::OnPointerUp, &EventSystemEx::OnEndDrag, &EventSystemEx::OnPointerExit})
        Record(note);
}

void EventTriggerEx::OnPointerEnter(const PointerEvent& event) {
    Record(&EventSystemEx::OnPointerEnter);
    PointerTrigger::OnPointerEnter(event);
}

void EventTriggerEx::OnPointerExit(const PointerEvent& event) {
    Record(&EventSystemEx::OnPointerExit);
    PointerTrigger::OnPointerExit(event);
}

void EventTriggerEx::OnPointerDown(const PointerEvent& event) {
    _isPressWaiting = !TakesPresses();
    if (!_isPressWaiting)
        TakePress(event);
}

void EventTriggerEx::TakePress(const PointerEvent& event) {
    Record(&EventSystemEx::OnPointerDown);
    PointerTrigger::OnPointerDown(event);
}

void EventTriggerEx::OnPointerUp(const PointerEvent& event) {
    _isPressWaiting = false;
    Record(&EventSystemEx::OnPointerUp); // Whatever the part says, the hand is open now.
    if (TakesPresses())
        PointerTrigger::OnPointerUp(event);
}

void EventTriggerEx::OnBeginDrag(const PointerEvent& event) {
    Record(&EventSystemEx::OnBeginDrag);
    PointerTrigger::OnBeginDrag(event);
}

void EventTriggerEx::OnDrag(const PointerEvent& event) {
    // The press that finished a line came while the part was busy; the part picks it up once the line has gone.
    if (_isPressWaiting && TakesPresses()) {
        _isPressWaiting = false;
        TakePress(event);
    }
    Record(&EventSystemEx::OnDrag);
    PointerTrigger::OnDrag(event);
}

void EventTriggerEx::OnEndDrag(const PointerEvent& event) {
    Record(&EventSystemEx::OnEndDrag);
    PointerTrigger::OnEndDrag(event);
}

bool EventTriggerEx::TakesPresses() const {
    const Ref<EventSystemEx> record = EventSystemEx::Instance();
    return _interaction && _interaction->IsAvailable() && !(record && record->isLocked);
}

void EventTriggerEx::Record(void (EventSystemEx::*note)(const IInteraction&)) const {
    if (EventSystemEx* record = EventSystemEx::Instance().Get(); record && _interaction)
        (record->*note)(*_interaction);
}

} // namespace Orvane::Framework
