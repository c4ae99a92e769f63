// The trail of the stand-alone cutter: cooling pieces along the points it is given while cutting, and a lasting line,
// "MainCutLine", that shows the points once they are old enough.
#pragma once

#include "repair/cutting/CutTrail.h"

namespace Orvane {

class CutLineManager : public Component {
public:
    /// Empties the trail and the line.
    void StartCutting();
    void EndCutting() { _isCutting = false; }
    /// Only while cutting.
    void AddCutPoint(Vec3 point);
    bool IsCutting() const { return _isCutting; }
    const CutTrail& Trail() const { return _trail; }
    Ref<Engine::LineRenderer> MainLine() const { return _mainLine; }

    float cutLineWidth = 0.1f;
    float noiseAmount = 0.05f; ///< Read by the cutter, which adds it to each point.
    float segmentDuration = 4;
    float cutLineDelay = 3;

private:
    void OnWake() override;
    void OnFrame() override { _trail.Refresh(_mainLine.Get()); }

    CutTrail _trail;
    Ref<Engine::LineRenderer> _mainLine;
    bool _isCutting = false;

    REFLECT(CutLineManager, (), cutLineWidth, noiseAmount, segmentDuration, cutLineDelay);
};

} // namespace Orvane
