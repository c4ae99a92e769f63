/*
 * Simulates the rope in fixed steps and copies it to two lines. Each step pins the stiff piece at
 * the reel and the last point at the end object, relaxes the slack part if needed, and draws.
 * After each frame only the drawn end is moved on to the end object. That object may be set before
 * the start; otherwise it is the plug's.
 */
#include "repair/cable/Cable.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "repair/cable/CableReel.h"
#include "repair/cable/CableSystem.h"
#include "repair/cable/Plug.h"
#include "repair/cable/Rope.h"

#include <span>

namespace Orvane::FixSystem {
namespace {

// Added only to what is drawn; the simulated points keep their own depth.
constexpr Vec3 kDrawOffset{0, 0, -0.3f};
void Show(Engine::LineRenderer& line, std::span<const Vec3> points) {
    line.positions.resize(points.size());
    std::ranges::transform(points, line.positions.begin(), [](Vec3 point) { return point + kDrawOffset; });
}

} // namespace

// With the default values, ends 0.55 apart lie halfway between 0.1 and 1, which gives a force of
// 75.05.
float CableConfig::ForceAt(float distance) const {
    return Engine::Lerp(forceMin, forceMax, Engine::InverseLerp(dstMin, dstMax, distance));
}

void Cable::OnWake() {
    // PinEnds divides by the stiff count less one, so a single stiff point would divide by zero.
    // The slack part needs two points of its own, a first and a last.
    if (config.stiffCount < 2 || config.resolution < config.stiffCount + 2) {
        Log::Error(Description() + " needs two stiff points and two others at least; it takes the default values");
        config = CableConfig::GeneDefaultConfig();
    }
    _system = Object().GetInParents<CableSystem>();
    _line = Object().Get<Engine::LineRenderer>();
    _stiffLine = Object().CreateChild("StiffLineRenderer").Add<Engine::LineRenderer>();
    _points.resize(config.resolution);
    Draw();
}

void Cable::OnStart() {
    StyleStiffLine();
    _start = _system->CableRootPos();
    if (!_end) // A cable that is dropped as the scene starts has chosen its end already.
        _end = _system->PlugRef()->Object();

    const Vec3 start = _start->Transform().Position();
    const Vec3 end = _end->Transform().Position();
    for (std::size_t index = 0; index < _points.size(); ++index)
        _points[index] = Engine::Lerp(start, end, static_cast<float>(index) / static_cast<float>(_points.size() - 1));
}

void Cable::OnFixedStep() {
    PinEnds();
    // The passes change nothing in a rope that has come to rest, as long as its ends stay where they were.
    if (!_isResting || _points != _stepStart) {
        // Copied after pinning, so that an end that moves later makes the points differ from the
        // copy and wakes a resting rope.
        _stepStart.assign(_points.begin(), _points.end());
        const float force = config.ForceAt(glm::distance(_points.front(), _points.back()));
        for (int pass = 0; pass < config.k; ++pass)
            Relax(force);
        _isResting = _points == _stepStart;
    }
    Draw();
}

void Cable::OnAfterFrame() {
    // The plug also moves between fixed steps, and the rope must not be seen to come off it.
    _line->positions.back() = _end->Transform().Position() + kDrawOffset;
}

Vec3 Cable::GetDirection() const {
    return _points.back() - _points[_points.size() - 2];
}

void Cable::SetShown(bool shown) {
    _line->SetEnabled(shown);
    _stiffLine->SetEnabled(shown);
}

void Cable::StyleStiffLine() {
    _stiffLine->SetWidth(_line->startWidth);
    _stiffLine->SetColor(_line->startColor);
    _stiffLine->material = _line->material;
    _stiffLine->texture = _line->texture;
    if (const auto reel = _system->CableReelRef()->Picture()) {
        _stiffLine->sortingLayer = reel->sortingLayer;
        // One below the reel in the same layer, so the reel covers the stiff piece.
        _stiffLine->sortingOrder = reel->sortingOrder - 1;
    }
}

void Cable::PinEnds() {
    const Vec3 start = _start->Transform().Position();
    const Vec3 outwards = Engine::Normalized(Rope::OrZero(start - _system->CableReelRef()->Transform().Position()));
    const float spacing = config.stiffLength / static_cast<float>(config.stiffCount - 1);
    for (int index = 0; index < config.stiffCount; ++index)
        _points[index] = start + outwards * (spacing * static_cast<float>(index));
    // The first slack point repeats the last stiff one, which joins the two lines without a gap.
    // By default the stiff points lie 0, 0.05 and 0.1 from the start, and the fourth point lies at
    // 0.1 too.
    _points[config.stiffCount] = _points[config.stiffCount - 1];
    _points.back() = _end->Transform().Position();
}

void Cable::Relax(float force) {
    Rope::Relax(std::span(_points).subspan(config.stiffCount), force, config.k);
}

void Cable::Draw() {
    Show(*_stiffLine, std::span(_points).first(config.stiffCount));
    Show(*_line, std::span(_points).subspan(config.stiffCount));
}

} // namespace Orvane::FixSystem
