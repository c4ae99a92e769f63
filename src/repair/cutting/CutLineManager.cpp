/*
 * Keeps a cut trail and refreshes its lasting line every frame, also after cutting ends, so that
 * the last points still appear when their delay is over.
 */
#include "repair/cutting/CutLineManager.h"

namespace Orvane {

namespace {

constexpr int kMainLineSortingOrder = 1;

} // namespace

void CutLineManager::OnWake() {
    SceneObject& line = SceneObject::Create("MainCutLine");
    line.SetParent(&Object(), Engine::Keep::LocalPose);
    _mainLine = line.Add<Engine::LineRenderer>();
    CutTrail::Prepare(*_mainLine, cutLineWidth, kMainLineSortingOrder);
}

void CutLineManager::StartCutting() {
    _isCutting = true;
    // Copied at each start, so changed settings wait for the next one.
    _trail.width = cutLineWidth;
    _trail.pieceDuration = segmentDuration;
    _trail.delay = cutLineDelay;
    _trail.Clear();
    _mainLine->positions.clear();
}

void CutLineManager::AddCutPoint(Vec3 point) {
    if (_isCutting)
        _trail.Add(point, Object());
}

} // namespace Orvane
