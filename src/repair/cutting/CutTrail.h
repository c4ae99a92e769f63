// The glowing trail that a drill leaves: points along the outline, each joined to the one before by a piece that cools
// and fades, and a lasting cut line that shows the points once they are old enough. Both drills keep one.
#pragma once

#include "engine/render/LineRenderer.h"
#include "framework/Basics.h"

#include <vector>

namespace Orvane {

class CutTrail {
public:
    struct TimedPoint {
        Vec3 position{0};
        double timeAdded = 0; ///< Game time, in seconds.
    };

    /// Points closer than this to the last one are dropped, which bounds the pieces and the line's points.
    static constexpr float kSpacing = 0.05f;

    /// False when the point was too close to the last one. A new piece is a child of `owner`.
    bool Add(Vec3 point, SceneObject& owner);
    /// The line shows the points that are at least `delay` seconds old, oldest first.
    void Refresh(Engine::LineRenderer* line) const;
    void Clear() { _points.clear(); }
    const std::vector<TimedPoint>& Points() const { return _points; }

    /// For a new line: its look, and nothing on it.
    static void Prepare(Engine::LineRenderer& line, float width, int sortingOrder);

    float width = 0.1f;      ///< Of the pieces.
    float pieceDuration = 4; ///< Seconds.
    float delay = 3;         ///< Seconds before a point joins the lasting line.
    /// Of the pieces: that of the lasting line, so that both show over the same things.
    Engine::SortingLayer sortingLayer = Engine::SortingLayer::Default;

private:
    std::vector<TimedPoint> _points;
};

} // namespace Orvane
