/*
 * Replays a frame's input events one by one, then moves the pointer to its present place, turning
 * both into calls on handlers. MoveTo comes before each press, release or wheel turn, so these
 * start from what lies under the pointer at that event. Three paths lead to a handler: Deliver
 * reaches one object, Bubble climbs from an object until a handler takes the event, and Hover
 * compares the old and new chains of ancestors. _press links Down, drag and Up, and remembers who
 * took what.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/core/FrameLoop.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointing.h"

#include <algorithm>

namespace Engine {
namespace {

using Kind = Platform::WindowEvent::Kind;
using Type = PointerEventType;

bool IsMouseButton(Key key) {
    return key == Key::MouseLeft || key == Key::MouseRight || key == Key::MouseMiddle;
}

/// These also reach a handler that was switched off meanwhile, so that nothing is left hovered or held for ever.
bool EndsSomething(Type type) {
    return type == Type::Exit || type == Type::Up || type == Type::EndDrag;
}

/// To every handler of one object; true if one of them took it. One that throws has taken it.
bool Deliver(Ref<SceneObject> object, Type type, const PointerEvent& event) {
    bool isTaken = false;
    // The object and its component count are read again for each handler, since the one before may
    // have destroyed the object or changed its components.
    for (std::size_t index = 0; object && index < object->Components().size(); ++index) {
        Component& component = *object->Components()[index];
        auto* handler = dynamic_cast<PointerHandler*>(&component);
        if (!handler || !(component.IsLive() || EndsSomething(type)))
            continue;
        const auto place = [&] { return component.Description() + " failed in " + std::string(EnumName(type)); };
        // Receive stands first in the "or", so the object's other handlers still get the event
        // after one has taken it.
        if (!Contain(place, [&] { isTaken = handler->Receive(type, event) || isTaken; }))
            isTaken = true;
    }
    return isTaken;
}

/// From `object` upwards until it is taken; gives the taker.
Ref<SceneObject> Bubble(Ref<SceneObject> object, Type type, const PointerEvent& event) {
    // A handler may destroy the object while refusing the event; the climb then ends with no
    // taker.
    while (object && !Deliver(object, type, event))
        object = object ? object->Parent() : nullptr;
    return object;
}

// At 0 the first movement begins the drag. Without a taker for the Down, the usual threshold
// holds.
float DragThresholdOf(Ref<SceneObject> pressed) {
    const Ref<PointerHandler> handler = pressed ? pressed->Get<PointerHandler>() : nullptr;
    return handler && handler->DragsAtOnce() ? 0 : PointerRouter::kDragThreshold;
}

bool IsWithin(Ref<SceneObject> object, Ref<SceneObject> ancestor) {
    return object && ancestor && object->IsWithin(*ancestor);
}

} // namespace

PointerRouter::PointerRouter() : _position(Input::Pointer()) {
    FrameLoop::On(Phase::Pointer).Connect(*this, &PointerRouter::Step);
}

void PointerRouter::Step() {
    for (const InputEvent& input : Input::Events())
        Apply(input);
    MoveTo(Input::Pointer()); // Things also move under a pointer that stands still.
}

void PointerRouter::Apply(const InputEvent& input) {
    if (input.kind == Kind::FocusLost) {
        EndPress(Ending::Cancelled);
        return;
    }
    // Of a frame's many small movements only those before a button and the last one matter.
    if (input.kind == Kind::PointerMoved || (input.kind != Kind::WheelTurned && !IsMouseButton(input.key)))
        return;

    Pointing::RefreshCanvases(); // The event before this one may have opened or closed something.
    // Moving first gives a held drag its last stretch before the release ends it.
    MoveTo(input.pointer);
    if (input.kind == Kind::KeyPressed && !_press) {
        BeginPress(input.key);
    } else if (input.kind == Kind::KeyReleased && _press && _press->button == input.key) {
        EndPress(Ending::Released);
    } else if (input.kind == Kind::WheelTurned) {
        PointerEvent event = MakeEvent(_press);
        event.scroll.y = input.wheel;
        Bubble(Hovered(), Type::Scroll, event);
    }
}

void PointerRouter::MoveTo(Vec2 position) {
    const Vec2 delta = position - std::exchange(_position, position);
    Hover(Pointing::ObjectAt(position).Get());
    if (_press && delta != Vec2(0))
        ContinuePress(*_press, delta);
}

void PointerRouter::Hover(SceneObject* object) {
    // For no object the list is tested, not Hovered(): a destroyed front object reads as null, yet
    // its ancestors are still owed their Exit.
    if (object ? Hovered().Get() == object : _hovered.empty())
        return;
    const std::vector<Ref<SceneObject>> before = std::exchange(_hovered, {});
    for (; object; object = object->Parent())
        _hovered.emplace_back(object);

    // Made after the chain is replaced, so even an Exit names the new target. Going from one
    // button to its sibling in a panel sends Exit to the first and Enter to the second; the panel
    // is in both chains and hears nothing.
    const PointerEvent event = MakeEvent(_press);
    for (const Ref<SceneObject>& left : before)
        if (std::ranges::find(_hovered, left) == _hovered.end())
            Deliver(left, Type::Exit, event);
    for (const Ref<SceneObject>& entered : _hovered)
        if (std::ranges::find(before, entered) == before.end())
            Deliver(entered, Type::Enter, event);
}

void PointerRouter::BeginPress(Key button) {
    Press& press = _press.emplace(Press{.button = button, .position = _position, .hit = Hovered()});
    press.taker = Bubble(press.hit, Type::Down, MakeEvent(press));
}

void PointerRouter::ContinuePress(Press& press, Vec2 delta) {
    if (!press.isDragging) {
        // Measured straight from the press, not along the path. With a threshold of 6, a press at
        // x 100 is still no drag at 103; at 107 it becomes one.
        if (glm::distance(_position, press.position) < DragThresholdOf(press.taker))
            return;
        press.isDragging = true;
        // The first Drag makes up for the held-back movement: in that example its delta is 7, not
        // the 4 since the last event.
        delta = _position - press.position;
        // Starts at the hit object again, not at the taker of the Down, so a list can take the
        // drag of a button inside it.
        press.dragged = Bubble(press.hit, Type::BeginDrag, MakeEvent(press));
    }
    PointerEvent event = MakeEvent(press);
    event.delta = delta;
    if (press.dragged)
        Deliver(press.dragged, Type::Drag, event);
    else
        press.dragged = Bubble(press.hit, Type::Drag, event);
}

void PointerRouter::EndPress(Ending ending) {
    // Emptied before anything is delivered, so a handler below that calls Interrupt finds no press
    // to end twice.
    const std::optional<Press> press = std::exchange(_press, std::nullopt);
    if (!press)
        return;
    PointerEvent event = MakeEvent(press);
    event.isInterrupted = ending == Ending::Cancelled;
    const Ref<SceneObject> pressed = press->taker ? press->taker : press->hit;
    // A press that became an ancestor's drag, as when a list is scrolled by one of its buttons, is no click.
    const bool isClick = IsWithin(event.target, pressed) && (!press->dragged || press->dragged == pressed);

    if (press->taker)
        Deliver(press->taker, Type::Up, event);
    else
        Bubble(press->hit, Type::Up, event);
    // An object dragged and let go over itself is clicked, not dropped.
    if (ending == Ending::Released && isClick)
        Bubble(pressed, Type::Click, event);
    else if (ending == Ending::Released && press->dragged)
        Bubble(event.target, Type::Drop, event);
    // Comes after the Drop, so the dragged object hears last. Without a drag this reaches nobody.
    Deliver(press->dragged, Type::EndDrag, event);
}

// Takes the press as an argument because EndPress has already emptied _press. Delta, scroll and
// interruption keep their defaults until the caller sets them.
PointerEvent PointerRouter::MakeEvent(const std::optional<Press>& press) const {
    PointerEvent event;
    event.position = _position;
    event.target = Hovered();
    if (press) {
        event.pressPosition = press->position;
        event.button = press->button;
        event.dragged = press->dragged;
    }
    return event;
}

} // namespace Engine
