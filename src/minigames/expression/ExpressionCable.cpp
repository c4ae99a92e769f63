/*
 * Simulates a rope as a row of points and hands them to a LineRenderer. Waking corrects the tuning
 * and sizes the row, and Initialize, which needs both done, takes the two ends and lays the points
 * between them. From then on, while both ends exist, each fixed step pins the outer points to
 * them, relaxes the rope and copies it out for drawing.
 */
#include "minigames/expression/ExpressionCable.h"

#include "engine/core/Format.h"
#include "engine/render/LineRenderer.h"
#include "repair/cable/Rope.h"

namespace Orvane {
namespace {

constexpr Vec3 kDrawOffset{0, 0, -0.3f};
// With a single point, Initialize would divide by zero when it spaces the points.
constexpr int kLeastResolution = 2;

} // namespace

// With the default values, ends 0.55 apart are halfway from 0.1 to 1, which gives a pull of 75.05.
float CableConfig::ForceAt(float distance) const {
    return Engine::Lerp(forceMin, forceMax, Engine::InverseLerp(dstMin, dstMax, distance));
}

std::optional<std::string> CableConfig::FindFault() const {
    // The pull lies between the two forces, so the rope holds if it holds at both.
    if (!Rope::IsStable(forceMin, k) || !Rope::IsStable(forceMax, k))
        return Engine::Format("with k = {0} the forces must lie from 0 to below {1}", k,
                              static_cast<float>(k) / Time::kFixedStep);
    return std::nullopt;
}

void ExpressionCable::OnWake() {
    if (config.resolution < kLeastResolution) {
        Log::Error(Engine::Format("{0}: a cable has {1} points at least, not {2}; it takes {1}", Description(),
                                  kLeastResolution, config.resolution));
        config.resolution = kLeastResolution;
    }
    if (const auto fault = config.FindFault()) {
        Log::Error(Description() + ": its rope would fly apart: " + *fault + "; it takes the default values");
        // All three go together, since the limit on the forces depends on k; the resolution and
        // the distances keep their values.
        const CableConfig defaults = CableConfig::GeneDefaultConfig();
        config.forceMin = defaults.forceMin;
        config.forceMax = defaults.forceMax;
        config.k = defaults.k;
    }
    _lineRenderer = Object().Get<Engine::LineRenderer>();
    _points.resize(static_cast<std::size_t>(config.resolution));
}

void ExpressionCable::Initialize(SceneObject& start, SceneObject& end) {
    _start = start;
    _end = end;
    // Draw writes by index, so the renderer needs as many positions as the rope has points.
    _lineRenderer->positions.resize(_points.size());
    const Vec3 from = start.Transform().Position();
    const Vec3 to = end.Transform().Position();
    const auto last = static_cast<float>(_points.size() - 1);
    for (std::size_t index = 0; index < _points.size(); ++index)
        _points[index] = Engine::Lerp(from, to, Engine::Clamp01(static_cast<float>(index) / last));
}

void ExpressionCable::UpdateEndPosition(Vec3 position) {
    if (_end)
        _end->Transform().SetPosition(position);
}

void ExpressionCable::OnFixedStep() {
    if (!_start || !_end)
        return;
    UpdateRope();
    Draw();
}

void ExpressionCable::UpdateRope() {
    _points.front() = _start->Transform().Position();
    _points.back() = _end->Transform().Position();
    // Taken once for the step, from the ends just pinned, so that all passes pull alike.
    const float force = config.ForceAt(glm::distance(_points.front(), _points.back()));
    for (int pass = 0; pass < config.k; ++pass)
        Rope::Relax(_points, force, config.k);
}

void ExpressionCable::Draw() {
    for (std::size_t index = 0; index < _points.size(); ++index)
        _lineRenderer->positions[index] = _points[index] + kDrawOffset;
}

} // namespace Orvane
