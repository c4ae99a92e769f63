#include "engine/graph/UiLineRenderer.h"

#include "engine/core/Time.h"
#include "engine/graph/LineGeometry.h"
#include "engine/scene/Transform.h"

#include <cmath>
#include <numbers>

namespace Engine::Graph {
namespace {

constexpr int kCircleSides = 12;

void Quad(Painter& painter, Vec2 from, Vec2 to, float halfWidth, Color color) {
    const Vec2 along = to - from;
    const float length = glm::length(along);
    if (length <= 0)
        return;
    const Vec2 normal = Vec2(-along.y, along.x) / length * halfWidth;
    painter.Draw(nullptr, {Vertex{from + normal, {}, color}, Vertex{to + normal, {}, color},
                           Vertex{from - normal, {}, color}, Vertex{to - normal, {}, color}});
}

void Square(Painter& painter, Vec2 centre, float half, Color color) {
    painter.Fill(Rect{centre - Vec2(half), centre + Vec2(half)}, color);
}

void Circle(Painter& painter, Vec2 centre, float radius, Color color) {
    for (int side = 0; side < kCircleSides; ++side) {
        const auto at = [&](int index) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(index) / kCircleSides;
            return centre + radius * Vec2(std::cos(angle), std::sin(angle));
        };
        const Vertex middle{centre, {}, color};
        const Vertex a{at(side), {}, color};
        const Vertex b{at(side + 1), {}, color};
        painter.Draw(nullptr, {middle, a, b, b});
    }
}

/// A square bead threaded on the line: a darker rim, its colour inside, and a glint at its upper left, so that it
/// reads as a thing that travels rather than a hole in the picture.
void Bead(Painter& painter, Vec2 centre, float half, Color color) {
    const Color rim(color.r * 0.45f, color.g * 0.45f, color.b * 0.45f, color.a);
    const Color glint(glm::mix(color.r, 1.0f, 0.6f), glm::mix(color.g, 1.0f, 0.6f), glm::mix(color.b, 1.0f, 0.6f),
                      color.a);
    Square(painter, centre, half, rim);
    Square(painter, centre, half * 0.72f, color);
    Square(painter, centre + Vec2(-half, half) * 0.36f, half * 0.2f, glint);
}

} // namespace

void UiLineRenderer::Draw(const LineGraphic& line) {
    _lines.push_back(line);
}

std::vector<Vec2> UiLineRenderer::MarkerPositions(const LineGraphic& line, double time) {
    std::vector<Vec2> markers;
    const LineAnimation& animation = line.animation;
    const float length = LineGeometry::Length(line.points);
    if (!animation.isActive || animation.spacing <= 0 || length <= 0)
        return markers;
    const auto phase = static_cast<float>(std::fmod(time * animation.speed, static_cast<double>(animation.spacing)));
    for (float distance = phase < 0 ? phase + animation.spacing : phase; distance <= length;
         distance += animation.spacing)
        markers.push_back(LineGeometry::PointAt(line.points, distance));
    return markers;
}

void UiLineRenderer::Rebuild() {
    _lines.clear();
    _time = Time::Now();
    rebuilding.Emit(*this);
}

void UiLineRenderer::Paint(Painter& painter, Color tint) {
    for (const LineGraphic& line : _lines) {
        PaintLine(painter, line, tint);
        PaintMarkers(painter, line, tint);
    }
}

void UiLineRenderer::PaintLine(Painter& painter, const LineGraphic& line, Color tint) const {
    const Color color = line.color * tint;
    const float half = line.width / 2;
    std::vector<Vec2> local;
    local.reserve(line.points.size());
    for (const Vec2& point : line.points)
        local.push_back(Transform().ToLocal(point));
    for (std::size_t index = 1; index < local.size(); ++index) {
        Quad(painter, local[index - 1], local[index], half, color);
        if (index + 1 < local.size())
            Square(painter, local[index], half, color); // fills the notch where two runs meet
    }
}

void UiLineRenderer::PaintMarkers(Painter& painter, const LineGraphic& line, Color tint) const {
    const Color color = line.animation.color * tint;
    const float half = line.animation.size / 2;
    for (const Vec2& marker : MarkerPositions(line, _time)) {
        const Vec2 local = Transform().ToLocal(marker);
        if (line.animation.shape == MarkerShape::Circle)
            Circle(painter, local, half, color);
        else
            Bead(painter, local, half, color);
    }
}

} // namespace Engine::Graph
