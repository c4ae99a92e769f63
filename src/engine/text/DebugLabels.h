// Immediate-mode text for developers' overlays: no object, no state, laid out anew on every call.
#pragma once

#include "engine/core/Math.h"

#include <string_view>

namespace Engine {

class Painter;

/// Call from the `Paint` of a screen-space renderer. `topLeft` counts downwards from the screen's top left corner.
void DrawDebugLabel(Painter& painter, Vec2 topLeft, std::string_view text, float fontSize, Color color);

} // namespace Engine
