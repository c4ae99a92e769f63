// The keys and the pointer as they stand in this frame. A press and its release within one frame both count, and a
// loss of focus releases whatever was held, as does something that opens over the pointer for its buttons.
#pragma once

#include "engine/core/Math.h"
#include "platform/WindowEvent.h"

#include <span>

namespace Engine {

using Platform::Key;

struct InputEvent {
    Platform::WindowEvent::Kind kind{};
    Key key{};
    Vec2 pointer{}; ///< Where the pointer was at that moment, in screen points.
    float wheel = 0;
};

namespace Input {

bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);

/// In screen points; outside the screen until the pointer first moves.
Vec2 Pointer();

/// This frame's events in order. A FocusLost is followed by a KeyReleased for each key that was held.
std::span<const InputEvent> Events();

/// Lets go of the pointer's buttons that are held, as a loss of focus would, but of them alone: each is released at
/// the start of the next frame, so that whatever reads it in any order hears it, and its real release is then nobody's.
void LetGoOfPointer();

/// For the frame loop.
void BeginFrame(std::span<const Platform::WindowEvent> events);

} // namespace Input
} // namespace Engine
