// What a window reports: the pointer, the keys, and the comings and goings of the window itself.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

namespace Platform {

/// The keys and mouse buttons that the game listens to.
enum class Key : std::uint8_t {
    MouseLeft,
    MouseRight,
    MouseMiddle,
    Escape,
    Space,
    Enter,
    Left,
    Right,
    Up,
    Down,
    C,
    P,
    Q,
    Shift, ///< Either of the two.
    W,
    A,
    S,
    D,
    Count
};

struct WindowEvent {
    enum class Kind : std::uint8_t { PointerMoved, KeyPressed, KeyReleased, WheelTurned, FocusLost, CloseRequested };

    Kind kind = Kind::PointerMoved;
    Key key = Key::MouseLeft; ///< For KeyPressed and KeyReleased. A held key does not repeat.
    glm::vec2 position{};     ///< For PointerMoved: pixels from the window's top left; may lie outside it.
    float wheel = 0;          ///< For WheelTurned: notches, positive away from the user.
};

} // namespace Platform
