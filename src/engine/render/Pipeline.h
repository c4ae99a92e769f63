// Makes one picture: each camera's view of the world, with masks, lights and post-processing, and over them all that is
// drawn in screen space.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/TargetPool.h"

#include <span>
#include <vector>

namespace Engine {

class Camera;

class Pipeline {
public:
    explicit Pipeline(Platform::GraphicsDevice& device) : _batch(device) {}

    /// `screen` is the 16:9 part of `whole`; the rest is left black.
    void Draw(const Surface& whole, PixelRect screen);

private:
    void DrawCamera(const Camera& camera, const Surface& screen);
    void DrawWorld(const Camera& camera, const Surface& surface);
    void DrawMasks(const Surface& surface, const Mat4& toClip);
    /// Paints those of the view group, or all.
    void Paint(std::span<const DrawList::Entry> entries, std::optional<int> viewGroup);

    QuadBatch _batch;
    TargetPool _targets;
    PostProcessing _postProcessing{_batch, _targets};
    std::vector<const Camera*> _cameras;
    Rect _maskedArea;
};

} // namespace Engine
