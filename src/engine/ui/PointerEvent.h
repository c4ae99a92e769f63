// The events of the pointer, and the interface through which components receive them.
#pragma once

#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/scene/SceneObject.h"

#include <cstdint>

namespace Engine {

enum class PointerEventType : std::uint8_t { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Drop, Scroll };
REFLECT_ENUM(PointerEventType, Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Drop, Scroll);

/// Points are screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position{0};
    Vec2 delta{0};         ///< The way since the last event.
    Vec2 pressPosition{0}; ///< Where the button went down.
    Vec2 scroll{0};        ///< Notches of the wheel; y is positive away from the player.
    Key button = Key::MouseLeft;
    Ref<SceneObject> target;  ///< The topmost object under the pointer, if any.
    Ref<SceneObject> dragged; ///< The object being dragged, if any.
    /// On the Up and EndDrag of a press that was cut short, by a loss of focus or by something that now covers the
    /// pointer: the button was not let go over anything, so nothing should be dropped or put in place.
    bool isInterrupted = false;
};

/// Mixed into a component that answers the pointer; it overrides the events that it wants.
///
/// Enter and Exit reach the object under the pointer and all its ancestors. Every other event starts at that object
/// and climbs until a component takes it, which a component does by overriding its method. Whoever takes a Down
/// gets its Up, and whoever takes a BeginDrag gets its EndDrag, wherever the pointer has gone by then.
class PointerHandler {
public:
    /// Calls the method for `type` and tells whether the event was taken.
    bool Receive(PointerEventType type, const PointerEvent& event);

    /// Whether a drag begins with the first movement, rather than after a few pixels.
    virtual bool DragsAtOnce() const { return false; }

protected:
    PointerHandler();
    ~PointerHandler() = default;

    virtual void OnPointerEnter(const PointerEvent& /*event*/) { PassOn(); }
    virtual void OnPointerExit(const PointerEvent& /*event*/) { PassOn(); }
    virtual void OnPointerDown(const PointerEvent& /*event*/) { PassOn(); }
    virtual void OnPointerUp(const PointerEvent& /*event*/) { PassOn(); }
    virtual void OnPointerClick(const PointerEvent& /*event*/) { PassOn(); }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) { PassOn(); }
    virtual void OnDrag(const PointerEvent& /*event*/) { PassOn(); }
    virtual void OnEndDrag(const PointerEvent& /*event*/) { PassOn(); }
    virtual void OnDrop(const PointerEvent& /*event*/) { PassOn(); }
    virtual void OnScroll(const PointerEvent& /*event*/) { PassOn(); }

    /// Leaves the event being received to the object's ancestors.
    void PassOn() { _passedOn = true; }

private:
    bool _passedOn = false;
};

} // namespace Engine
