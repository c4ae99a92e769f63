// The lights of one camera's picture. They are added up in a small light map, which then multiplies the picture in one
// pass: the cost is that of one more layer, however many lights there are, and nothing when they change nothing.
#pragma once

#include "engine/render/QuadBatch.h"
#include "engine/render/TargetPool.h"

namespace Engine {

class Light2D;

class Lighting {
public:
    /// Draws the light map, so it comes before anything is drawn to the surface itself.
    Lighting(QuadBatch& batch, TargetPool& targets, const Surface& surface, const Mat4& toClip);

    /// Lights what has been drawn to the surface so far.
    void Apply() const;

private:
    void PaintPointLights(float (*strengthOf)(const Light2D&)) const;

    QuadBatch& _batch;
    Rect _view;
    Color _ambient;
    std::optional<Rect> _reach; ///< Of the point lights in view.
    Texture* _map = nullptr;
};

} // namespace Engine
