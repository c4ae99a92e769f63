/*
 * Gets the pointer router going with the first handler and turns an event's type into a call of
 * the matching method.
 */
#include "engine/ui/PointerEvent.h"

#include "engine/core/Service.h"
#include "engine/ui/PointerRouter.h"

#include <array>

namespace Engine {

PointerHandler::PointerHandler() {
    Service<PointerRouter>(); // It starts to run when there first is somebody to route to.
}

bool PointerHandler::Receive(PointerEventType type, const PointerEvent& event) {
    // The type's number is the index, so the order has to follow PointerEventType. Overrides are
    // reached, as these are pointers to virtual methods.
    static constexpr std::array kMethods{&PointerHandler::OnPointerEnter, &PointerHandler::OnPointerExit,
                                         &PointerHandler::OnPointerDown,  &PointerHandler::OnPointerUp,
                                         &PointerHandler::OnPointerClick, &PointerHandler::OnBeginDrag,
                                         &PointerHandler::OnDrag,         &PointerHandler::OnEndDrag,
                                         &PointerHandler::OnDrop,         &PointerHandler::OnScroll};
    // Cleared first, so that a value left by an earlier event does not decide this one.
    _passedOn = false;
    (this->*kMethods.at(static_cast<std::size_t>(type)))(event);
    return !_passedOn;
}

} // namespace Engine
