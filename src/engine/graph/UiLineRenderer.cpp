#include "engine/graph/UiLineRenderer.h"

#include "engine/core/Time.h"
#include "engine/graph/LineGeometry.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <array>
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

Color Toward(Color color, Color other, float amount) {
    return {glm::mix(color.r, other.r, amount), glm::mix(color.g, other.g, amount), glm::mix(color.b, other.b, amount),
            color.a};
}

/// A square standing on one corner, its diagonals `along` the line and across it, each `half` from the middle; its
/// corners take the colours given: ahead, behind, and the two sides.
void Diamond(Painter& painter, Vec2 centre, Vec2 along, float half, std::array<Color, 4> ahead_behind_left_right) {
    const auto& [ahead, behind, left, right] = ahead_behind_left_right;
    const Vec2 forward = along * half;
    const Vec2 across = Vec2(-along.y, along.x) * half;
    painter.Draw(nullptr, {Vertex{centre + across, {}, left}, Vertex{centre + forward, {}, ahead},
                           Vertex{centre - forward, {}, behind}, Vertex{centre - across, {}, right}});
}

/// The four edges of such a square, each a strip `width` across.
void DiamondEdge(Painter& painter, Vec2 centre, Vec2 along, float half, float width, Color color) {
    const Vec2 forward = along * half;
    const Vec2 across = Vec2(-along.y, along.x) * half;
    const std::array<Vec2, 4> corners{centre + forward, centre + across, centre - forward, centre - across};
    for (std::size_t index = 0; index < corners.size(); ++index)
        Quad(painter, corners[index], corners[(index + 1) % corners.size()], width / 2, color);
}

/// A glass bead threaded on the line and turned the way it travels. The body is tinted glass: the thread and the cork
/// show through it, lit from ahead, with the light that passes through gathered on the far side, a thin edge, and a
/// glint, so that it reads as something carried along the thread rather than a handle on it. It keeps within its size.
void Bead(Painter& painter, Vec2 centre, Vec2 along, float half, Color color) {
    constexpr Color kWhite{1, 1, 1, 1};
    constexpr Color kBlack{0, 0, 0, 1};
    const auto seen = [&](Color tint, float opacity) { return Color(tint.r, tint.g, tint.b, color.a * opacity); };
    const auto even = [](Color tint) { return std::array<Color, 4>{tint, tint, tint, tint}; };
    const Vec2 across(-along.y, along.x);
    const float body = half * 0.9f;
    Diamond(painter, centre, along, half, even(seen(Toward(color, kWhite, 0.5f), 0.2f)));
    Diamond(painter, centre, along, body,
            {seen(Toward(color, kWhite, 0.7f), 0.5f), seen(Toward(color, kBlack, 0.1f), 0.6f),
             seen(Toward(color, kWhite, 0.45f), 0.4f), seen(Toward(color, kWhite, 0.2f), 0.45f)});
    Diamond(painter, centre - along * body * 0.45f, along, body * 0.3f, even(seen(Toward(color, kWhite, 0.8f), 0.7f)));
    DiamondEdge(painter, centre, along, body, 1.5f, seen(Toward(color, kBlack, 0.3f), 0.85f));
    Diamond(painter, centre + (along * 0.32f + across * 0.22f) * half, along, half * 0.2f, even(seen(kWhite, 0.9f)));
}

/// Markers grow out of the line's start and sink into its end over their own size, rather than popping in and out.
float EndFade(float distance, float length, float size) {
    return size > 0 ? std::clamp(std::min(distance, length - distance) / size, 0.0f, 1.0f) : 1.0f;
}

} // namespace

void UiLineRenderer::Draw(const LineGraphic& line) {
    _lines.push_back(line);
}

std::vector<float> UiLineRenderer::MarkerDistances(const LineGraphic& line, double time) {
    std::vector<float> distances;
    const LineAnimation& animation = line.animation;
    const float length = LineGeometry::Length(line.points);
    if (!animation.isActive || animation.spacing <= 0 || length <= 0)
        return distances;
    const auto phase = static_cast<float>(std::fmod(time * animation.speed, static_cast<double>(animation.spacing)));
    for (float distance = phase < 0 ? phase + animation.spacing : phase; distance <= length;
         distance += animation.spacing)
        distances.push_back(distance);
    return distances;
}

std::vector<Vec2> UiLineRenderer::MarkerPositions(const LineGraphic& line, double time) {
    std::vector<Vec2> markers;
    for (const float distance : MarkerDistances(line, time))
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
    const float length = LineGeometry::Length(line.points);
    for (const float distance : MarkerDistances(line, _time)) {
        const Vec2 at = Transform().ToLocal(LineGeometry::PointAt(line.points, distance));
        Color faded = color;
        faded.a *= EndFade(distance, length, line.animation.size);
        if (line.animation.shape == MarkerShape::Circle) {
            Circle(painter, at, half, faded);
            continue;
        }
        const Vec2 ahead = Transform().ToLocal(LineGeometry::PointAt(line.points, distance + 1)) -
                           Transform().ToLocal(LineGeometry::PointAt(line.points, distance - 1));
        Bead(painter, at, glm::length(ahead) > 0 ? glm::normalize(ahead) : Vec2(1, 0), half, faded);
    }
}

} // namespace Engine::Graph
