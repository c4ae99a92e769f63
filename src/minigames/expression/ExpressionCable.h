// A cable of the expression view: a soft rope from its root to a plug, stepped in every fixed step and drawn by the
// LineRenderer beside it. The power source gives it its two ends, which belong to the scene.
#pragma once

#include "framework/Basics.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class LineRenderer;
}

namespace Orvane {

/// The expression cable's tuning. Not the repair room's cable configuration, whose rope has a stiff piece.
struct CableConfig {
    static CableConfig GeneDefaultConfig() { return {}; }

    /// The pull between neighbours when the rope's ends are that far apart: the further, the stiffer.
    float ForceAt(float distance) const;
    /// Why these values cannot make a rope that hangs, or none.
    std::optional<std::string> FindFault() const;

    int resolution = 10; ///< Points, ends included.
    float dstMin = 0.1f; ///< End distance of the weakest pull.
    float dstMax = 1;    ///< End distance of the strongest pull.
    float forceMin = 0.1f;
    float forceMax = 150;
    int k = 10; ///< Passes in each fixed step.

    REFLECT(CableConfig, (), resolution, dstMin, dstMax, forceMin, forceMax, k);
};

class ExpressionCable : public Component {
public:
    /// Lays the rope straight from one to the other.
    void Initialize(SceneObject& start, SceneObject& end);
    void SetEndPos(SceneObject& end) { _end = end; }
    /// Moves the end, if there is one, to that place in the world.
    void UpdateEndPosition(Vec3 position);

    SceneObject* End() const { return _end.Get(); }
    const std::vector<Vec3>& Points() const { return _points; }

    CableConfig config;

private:
    void OnWake() override;
    void OnFixedStep() override;

    void UpdateRope();
    void Draw();

    Ref<SceneObject> _start;
    Ref<SceneObject> _end;
    Ref<Engine::LineRenderer> _lineRenderer;
    std::vector<Vec3> _points;

    REFLECT(ExpressionCable, (), config);
};

} // namespace Orvane
