/*
 * Stores timed points, spawns a cooling piece between neighbours, and rebuilds the lasting line
 * from the points that are old enough.
 */
#include "repair/cutting/CutTrail.h"

#include "repair/cutting/HeatLineSegmentController.h"

namespace Orvane {

namespace {

constexpr int kPieceSortingOrder = 4;

} // namespace

bool CutTrail::Add(Vec3 point, SceneObject& owner) {
    if (!_points.empty() && glm::distance(_points.back().position, point) <= kSpacing)
        return false;
    _points.push_back({point, Time::Now()});
    // The first point is kept, but has no neighbour to be joined to, so it makes no piece.
    if (_points.size() < 2)
        return true;

    SceneObject& piece = SceneObject::Create("HeatLineSegment");
    piece.SetParent(&owner);
    auto& line = piece.Add<Engine::LineRenderer>();
    line.sortingLayer = sortingLayer;
    Prepare(line, width, kPieceSortingOrder);
    line.positions = {_points[_points.size() - 2].position, point};
    piece.Add<HeatLineSegmentController>().duration = pieceDuration;
    return true;
}

void CutTrail::Refresh(Engine::LineRenderer* line) const {
    if (!line)
        return;
    // Rebuilt from nothing each time, so a cleared trail also empties the line. With a delay of 3,
    // a point added at 10 s shows from 13 s.
    line->positions.clear();
    const double now = Time::Now();
    for (const TimedPoint& point : _points)
        if (now - point.timeAdded >= delay)
            line->positions.push_back(point.position);
}

void CutTrail::Prepare(Engine::LineRenderer& line, float width, int sortingOrder) {
    line.positions.clear();
    line.SetWidth(width);
    line.roundCaps = false;
    line.material = nullptr;
    line.sortingOrder = sortingOrder;
}

} // namespace Orvane
