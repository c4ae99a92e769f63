// Finds the edge of a shape in a picture.
#pragma once

#include "engine/render/Bitmap.h"

#include <vector>

namespace Engine {

/// The outer edge of the largest shape in `area` that is at least half opaque, true to about a pixel. Points are in
/// pixels from the area's top left, and run counter-clockwise as the picture is seen.
std::vector<Vec2> TraceOutline(const Bitmap& bitmap, PixelRect area);

} // namespace Engine
