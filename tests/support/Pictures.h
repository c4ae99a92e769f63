// Compares what the game draws with what it should draw, to a stated tolerance.
#pragma once

#include "engine/render/Bitmap.h"

#include <gtest/gtest.h>

#include <functional>

namespace Testing {

struct Tolerance {
    int level = 4;    ///< Of 255, by which any channel of any pixel may be off.
    float strays = 0; ///< The share of pixels that may be off by more: those on slanted or soft edges.
};

/// Takes a picture now, and compares each pixel with `expected` of the screen point at its middle. A failure leaves the
/// expected, actual and difference pictures in the folder "failed-pictures" beside the test program.
testing::AssertionResult PictureMatches(const std::function<Engine::Color(Engine::Vec2)>& expected,
                                        Tolerance tolerance = {});

} // namespace Testing
