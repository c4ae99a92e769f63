/*
 * Turns window events into the state that the queries read during a frame. BeginFrame clears the
 * last frame's changes, carries out the releases that LetGoOfPointer asked for, then applies the
 * new events in order. Key changes pass through SetHeld, which keeps the held keys, the presses
 * and releases, and the event list in agreement.
 */
#include "engine/core/Input.h"

#include "engine/core/Screen.h"
#include "engine/core/Service.h"

#include <bitset>
#include <vector>

namespace Engine::Input {
namespace {

using Kind = Platform::WindowEvent::Kind;

constexpr auto kKeyCount = static_cast<std::size_t>(Key::Count);

struct State {
    std::bitset<kKeyCount> held;
    std::bitset<kKeyCount> pressed;
    std::bitset<kKeyCount> released;
    std::bitset<kKeyCount> toLetGo; ///< Released at the start of the next frame.
    Vec2 pointer{-1000, -1000};
    std::vector<InputEvent> events;

    void SetHeld(Key key, bool isHeld) {
        const auto index = static_cast<std::size_t>(key);
        // A repeated press changes nothing, nor does the real release of a button already let go.
        if (held[index] == isHeld)
            return;
        held[index] = isHeld;
        (isHeld ? pressed : released).set(index);
        events.push_back({isHeld ? Kind::KeyPressed : Kind::KeyReleased, key, pointer});
    }

    void Apply(const Platform::WindowEvent& event) {
        if (event.kind == Kind::KeyPressed || event.kind == Kind::KeyReleased) {
            SetHeld(event.key, event.kind == Kind::KeyPressed);
            return;
        }
        // Only a move updates the pointer; other events are recorded with its last place.
        if (event.kind == Kind::PointerMoved)
            pointer = Screen::FromWindow(event.position);
        events.push_back({event.kind, event.key, pointer, event.wheel});
        if (event.kind == Kind::FocusLost)
            for (std::size_t index = 0; index < kKeyCount; ++index)
                SetHeld(static_cast<Key>(index), false);
    }
};

} // namespace

bool IsHeld(Key key) {
    return Service<State>().held[static_cast<std::size_t>(key)];
}

bool WasPressed(Key key) {
    return Service<State>().pressed[static_cast<std::size_t>(key)];
}

bool WasReleased(Key key) {
    return Service<State>().released[static_cast<std::size_t>(key)];
}

Vec2 Pointer() {
    return Service<State>().pointer;
}

// A view of the live list, which the next BeginFrame empties and refills.
std::span<const InputEvent> Events() {
    return Service<State>().events;
}

void LetGoOfPointer() {
    State& input = Service<State>();
    // Copies the held state, so a button that is up gets no release.
    for (const Key button : {Key::MouseLeft, Key::MouseRight, Key::MouseMiddle})
        input.toLetGo.set(static_cast<std::size_t>(button), input.held[static_cast<std::size_t>(button)]);
}

void BeginFrame(std::span<const Platform::WindowEvent> events) {
    State& input = Service<State>();
    input.pressed.reset();
    input.released.reset();
    input.events.clear();
    // After the clearing, which would wipe these releases, and before the new events, so that a
    // fresh press of the same button counts: both WasReleased and WasPressed are then true.
    for (std::size_t index = 0; index < kKeyCount; ++index)
        if (input.toLetGo[index])
            input.SetHeld(static_cast<Key>(index), false);
    input.toLetGo.reset();
    for (const Platform::WindowEvent& event : events)
        input.Apply(event);
}

} // namespace Engine::Input
