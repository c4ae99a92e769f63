// The rope from the reel to a plug that is carried or plugged in: a short stiff piece, then points that are pulled
// towards their neighbours and down. It draws the slack part with the LineRenderer beside it, and the stiff piece with
// one on a child of its own making.
#pragma once

#include "framework/Basics.h"

#include <vector>

namespace Engine {
class LineRenderer;
}

namespace Orvane::FixSystem {

class CableSystem;

struct CableConfig {
    static CableConfig GeneDefaultConfig() { return {}; }

    /// The pull between neighbours when the rope's ends are that far apart.
    float ForceAt(float distance) const;

    int resolution = 10; ///< Points, those of the stiff piece included.
    float dstMin = 0.1f;
    float dstMax = 1;
    float forceMin = 0.1f;
    float forceMax = 150;
    int k = 10; ///< Passes in each fixed step; keep it above the force / 50, or the rope flies apart.
    int stiffCount = 3;
    float stiffLength = 0.1f;

    REFLECT(CableConfig, (), resolution, dstMin, dstMax, forceMin, forceMax, k, stiffCount, stiffLength);
};

class Cable : public Component {
public:
    void ShowCable() { SetShown(true); }
    void HideCable() { SetShown(false); }
    void SetEndPos(SceneObject& end) { _end = end; }
    /// Of the last segment, towards the plug.
    Vec3 GetDirection() const;

    CableConfig config;

private:
    void OnWake() override;
    void OnStart() override;
    void OnFixedStep() override;
    void OnAfterFrame() override;

    void SetShown(bool shown);
    void StyleStiffLine();
    void PinEnds();
    void Relax(float force);
    void Draw();

    Ref<SceneObject> _start;
    Ref<SceneObject> _end;
    Ref<Engine::LineRenderer> _line;
    Ref<Engine::LineRenderer> _stiffLine;
    std::vector<Vec3> _points;
    std::vector<Vec3> _stepStart; ///< The points as the last fixed step found them, ends pinned.
    bool _isResting = false;      ///< That step left them as they were.
    Ref<CableSystem> _system;

    REFLECT(Cable, (), config);
};

} // namespace Orvane::FixSystem
