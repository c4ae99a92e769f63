// The pointer events of the IInteraction on its object. Each goes to EventSystemEx and then to the part's listeners,
// except that a press or a release does not reach the listeners of a part that is unavailable. A press that came
// while the part was unavailable reaches them with the first drag after the part has become available, so that the
// press which finishes a line can also pick up the part that the line asks for.
// The scene's "entries" say which events a part can listen to.
#pragma once

#include "engine/ui/PointerTrigger.h"
#include "framework/events/EasyEvent.h"
#include "framework/interaction/EventSystemEx.h"

namespace Orvane::Framework {

class EventTriggerEx final : public Engine::PointerTrigger {
public:
    using PointerEvent = Engine::PointerEvent;
    using Listener = Handler<PointerEvent>;

    /// `listener` is a member function of `owner`, or a lambda. For an event without an entry it logs a warning.
    template <class Owner, class Function>
    void Register(Engine::PointerEventType triggerType, Owner&& owner, Function listener) {
        Register(triggerType, Listener(std::forward<Owner>(owner), std::move(listener)));
    }
    void Register(Engine::PointerEventType triggerType, Listener listener);
    /// Takes a listener made of the same owner and member function: `{this, &Plug::OnDrag}`.
    void UnRegister(Engine::PointerEventType triggerType, const Listener& listener);

    REFLECT(EventTriggerEx, (Engine::PointerTrigger));

private:
    void OnWake() override { _interaction = Object().Get<IInteraction>(); }
    void OnDisable() override;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    bool TakesPresses() const;
    void TakePress(const PointerEvent& event);
    void Record(void (EventSystemEx::*note)(const IInteraction&)) const;
    EasyEvent<PointerEvent>* ListenersOf(Engine::PointerEventType triggerType);

    Ref<IInteraction> _interaction;
    std::map<Engine::PointerEventType, EasyEvent<PointerEvent>> _registered;
    bool _isPressWaiting = false; ///< The button went down on the part while it was unavailable, and is still held.
};

} // namespace Orvane::Framework
