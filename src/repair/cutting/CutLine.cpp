/*
 * Measures a closed outline, turns clicks into covered shares of its length and hands those to the
 * line's material. Init must come first, since it fills the points, their shares from 0 to 1 and
 * the bounds that each click is tested against. A click then gathers the covered part of every
 * segment, merges it with what earlier clicks covered, and checks the sum before showing the
 * result.
 */
#include "repair/cutting/CutLine.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orvane {

namespace {

constexpr float kMergeGap = 0.05f;
constexpr float kCoveredEnough = 0.95f;

// Relative to `scale`, with a tiny floor so that zero still passes when the scale is zero too.
bool NearlyZero(float value, float scale) {
    return std::abs(value) < std::max(1e-6f * std::abs(scale), 8 * std::numeric_limits<float>::min());
}

bool NearlyEqual(float a, float b) {
    return NearlyZero(a - b, std::max(std::abs(a), std::abs(b)));
}

} // namespace

void CutLine::Init(std::vector<Vec3>& shapePoints, float clickRadius) {
    if (!_lineRenderer) {
        _lineRenderer = Object().Get<Engine::LineRenderer>();
        if (_lineRenderer)
            _lineMaterial = _lineRenderer->OwnMaterial();
    }
    if (_lineRenderer)
        _lineRenderer->Object().SetActive(true);
    _recordedRanges.clear();
    _totalLength = 0;
    _linePoints.clear();
    _normalizedLinePoints.clear();

    // The copy goes into the caller's own vector, so hand in an open outline. The closing side
    // then needs no special case in the loops.
    if (!shapePoints.empty())
        shapePoints.push_back(shapePoints.front());
    for (std::size_t index = 0; index < shapePoints.size(); ++index) {
        _linePoints.emplace_back(shapePoints[index]);
        if (index > 0)
            _totalLength += glm::distance(_linePoints[index - 1], _linePoints[index]);
    }
    float along = 0;
    for (std::size_t index = 0; index < _linePoints.size(); ++index) {
        // A square with sides of 1 has five points once closed and a total of 4, so its shares are
        // 0, 0.25, 0.5, 0.75 and 1.
        if (index > 0)
            along += glm::distance(_linePoints[index - 1], _linePoints[index]);
        // An outline of no length has nothing to share out: every point stands at its start.
        _normalizedLinePoints.push_back(_totalLength > 0 ? along / _totalLength : 0);
    }

    if (_lineRenderer)
        _lineRenderer->positions = shapePoints;
    if (_lineMaterial) {
        _lineMaterial->SetFloat("_TotalLength", _totalLength);
        _lineMaterial->SetFloat("_RangeCount", 1);
        // One empty entry wipes what the shader showed before; ShowRanges cannot do it, as it
        // returns when there are no ranges.
        const Engine::Vec4 none(0);
        _lineMaterial->SetVectors("_Ranges", {&none, 1});
    }

    _bounds = {Vec2(0), Vec2(0)};
    for (const Vec2& point : _linePoints)
        _bounds = _bounds.Joined({point, point});
    // Widened by the radius so that clicks beside the outline pass the first test. A later click
    // with a larger radius than this one may be turned away too early.
    _bounds.min -= Vec2(clickRadius);
    _bounds.max += Vec2(clickRadius);
    _recordedRanges.clear();
}

void CutLine::DetectLineClick(Vec2 clickPosition, float clickRadius) {
    if (!_bounds.Contains(clickPosition))
        return;
    for (std::size_t index = 0; index + 1 < _linePoints.size(); ++index) {
        const auto part = CoveredPart(_linePoints[index], _linePoints[index + 1], clickPosition, clickRadius);
        if (!part)
            continue;
        const float start = _normalizedLinePoints[index];
        const float span = _normalizedLinePoints[index + 1] - start;
        // From shares of the segment to shares of the outline: on a segment from 0.25 to 0.5, a
        // part of 0.2 to 0.6 becomes 0.3 to 0.4.
        _recordedRanges.emplace_back(start + part->first * span, start + part->second * span);
    }
    _recordedRanges = Merged(std::move(_recordedRanges));

    // Merged pieces do not overlap, so the plain sum counts no stretch twice. Small gaps closed by
    // merging count as covered.
    float covered = 0;
    for (const auto& [from, to] : _recordedRanges)
        covered += to - from;
    if (covered >= kCoveredEnough) {
        Log::Info("cutting All");
        OnCuttingDown.Emit();
    }
    Log::Info(fmt::format("rangesCount:{}", _recordedRanges.size()));
    std::string ranges = "Ranges: ";
    for (const auto& [from, to] : _recordedRanges)
        ranges += fmt::format("{:.2f}-{:.2f}; ", from, to);
    Log::Info(ranges);
    ShowRanges();
}

void CutLine::ShowRanges() const {
    if (!_lineMaterial || _recordedRanges.empty())
        return;
    std::vector<Engine::Vec4> packed;
    // Two ranges share one vector, and an odd last one is padded with an empty range. Three ranges
    // give two vectors, and `_RangeCount` is then 2, the number of vectors.
    for (std::size_t index = 0; index < _recordedRanges.size(); index += 2) {
        const Range second = index + 1 < _recordedRanges.size() ? _recordedRanges[index + 1] : Range{0, 0};
        packed.emplace_back(_recordedRanges[index].first, _recordedRanges[index].second, second.first, second.second);
    }
    _lineMaterial->SetFloat("_RangeCount", static_cast<float>(packed.size()));
    _lineMaterial->SetVectors("_Ranges", packed);
}

void CutLine::HideLine() {
    Object().SetActive(false);
}

std::optional<CutLine::Range> CutLine::CoveredPart(Vec2 start, Vec2 end, Vec2 point, float radius) {
    const Vec2 along = end - start;
    const float length = glm::length(along);
    if (NearlyZero(length, length))
        return radius >= glm::distance(start, point) ? std::optional<Range>(Range{0, 1}) : std::nullopt;
    const float projected = glm::dot(point - start, along) / length;
    const Vec2 closest = start + along * Engine::Clamp01(projected / length);
    const float distance = glm::distance(point, closest);
    if (distance > radius)
        return std::nullopt;
    // Half the chord that the circle cuts from the line. For a segment from (0,0) to (10,0), a
    // point (4,3) and radius 5, the distance is 3 and the reach 4, giving 0 to 0.8.
    const float reach = std::sqrt(radius * radius - distance * distance);
    const float from = Engine::Clamp01((projected - reach) / length);
    const float to = Engine::Clamp01((projected + reach) / length);
    // A circle that just touches the segment covers no length, and is dropped.
    if (NearlyEqual(from, to))
        return std::nullopt;
    return Range{from, to};
}

std::vector<CutLine::Range> CutLine::Merged(std::vector<Range> ranges) {
    if (ranges.size() < 2)
        return ranges;
    std::ranges::sort(ranges, {}, &Range::first);
    std::vector<Range> merged{ranges.front()};
    for (std::size_t index = 1; index < ranges.size(); ++index) {
        // After 0.1-0.3, a piece from 0.34 joins and one from 0.36 starts anew. The maximum
        // matters for a piece that lies inside the one before, which must not shorten it.
        if (ranges[index].first <= merged.back().second + kMergeGap)
            merged.back().second = std::max(merged.back().second, ranges[index].second);
        else
            merged.push_back(ranges[index]);
    }
    return merged;
}

} // namespace Orvane
