// The screen as the game sees it: always 1920 by 1080 points from the bottom left, whatever the window's size.
// Drawing and pointing both go through the one viewport here.
#pragma once

#include "engine/core/Math.h"

namespace Engine::Screen {

constexpr float kWidth = 1920;
constexpr float kHeight = 1080;

inline Vec2 Size() {
    return {kWidth, kHeight};
}

/// The largest 16:9 rectangle centred in the window, in whole pixels from its bottom left.
Rect Viewport();

/// Between window pixels (from the top left, as events give them) and screen points.
Vec2 FromWindow(Vec2 pixel);
Vec2 ToWindow(Vec2 point);

} // namespace Engine::Screen
