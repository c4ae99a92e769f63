// An outline that is cut by clicking along it: each click near the line marks the pieces within its reach, and the
// pieces go to the line's material so that its shader can show them. Once 95% is covered it says so. It sits beside
// the line renderer that draws the outline, and works wherever a caller hands it an outline and forwards clicks.
#pragma once

#include "engine/render/LineRenderer.h"
#include "framework/Basics.h"

#include <utility>
#include <vector>

namespace Orvane {

class CutLine : public Component {
public:
    using Range = std::pair<float, float>; ///< From and to, as shares of the outline's length.

    /// Closes `shapePoints` by appending a copy of its first point, and draws it.
    void Init(std::vector<Vec3>& shapePoints, float clickRadius);
    void DetectLineClick(Vec2 clickPosition, float clickRadius);
    void HideLine();
    std::vector<Range> GetRecordedRanges() const { return _recordedRanges; }
    /// The material keeps what it showed.
    void ClearRecordedRanges() { _recordedRanges.clear(); }

    /// The part of the segment from `start` to `end` within `radius` of `point`, in shares of the segment; none
    /// when nothing of it is.
    static std::optional<Range> CoveredPart(Vec2 start, Vec2 end, Vec2 point, float radius);
    /// Sorted by start; a piece that begins at most 0.05 after the one before ends joins it.
    static std::vector<Range> Merged(std::vector<Range> ranges);

    Signal<> OnCuttingDown; ///< At each click while 95% or more is covered.

private:
    void ShowRanges() const;

    Ref<Engine::LineRenderer> _lineRenderer;
    std::shared_ptr<Engine::Material> _lineMaterial;
    std::vector<Vec2> _linePoints;
    std::vector<float> _normalizedLinePoints;
    float _totalLength = 0;
    Engine::Rect _bounds;
    std::vector<Range> _recordedRanges;

    REFLECT(CutLine, (), OnCuttingDown);
};

} // namespace Orvane
