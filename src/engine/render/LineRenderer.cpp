#include "engine/render/LineRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/Transform.h"

#include <numbers>

namespace Engine {
namespace {

constexpr float kShortestSegment = 1e-4f;
constexpr float kSharpTurn = 0.5f; // The cosine from which a corner is bevelled, where a mitre would stick out.
constexpr int kCapSteps = 6;

Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

// Joins each cross-section of a line to the one before it.
class Ribbon {
public:
    Ribbon(const LineRenderer& line, Painter& painter)
        : _line(line), _painter(painter), _feather(line.texture ? 0 : 1 / painter.PixelsPerUnit()) {}

    float HalfWidth(float along) const { return std::max(Lerp(_line.startWidth, _line.endWidth, along), 0.0f) / 2; }

    // `left` leads from the middle to the left edge, in half widths.
    void Add(Vec2 middle, Vec2 left, float along) {
        const float half = HalfWidth(along) * glm::length(left);
        const Vec2 inner = Normalized(left) * std::max(half - _feather / 2, 0.0f);
        const Vec2 outer = inner + Normalized(left) * _feather;
        Color color = Lerp(_line.startColor, _line.endColor, along) * Evaluate(_line.gradient, along);
        if (2 * half < _feather) // Thinner than a pixel: fainter instead.
            color.a *= 2 * half / _feather;
        const Color clear = color.WithAlpha(0);
        const std::array<Vertex, 4> section{{{middle + outer, {along, 0}, clear},
                                             {middle + inner, {along, 0}, color},
                                             {middle - inner, {along, 1}, color},
                                             {middle - outer, {along, 1}, clear}}};
        for (std::size_t strip = 0; _last && strip < 3; ++strip)
            if (strip == 1 || _feather > 0)
                _painter.Draw(_line.texture.get(),
                              {(*_last)[strip], section[strip], (*_last)[strip + 1], section[strip + 1]});
        _last = section;
    }

    void AddCorner(Vec2 middle, Vec2 in, Vec2 out, float along) {
        const float turn = glm::dot(in, out);
        if (turn < kSharpTurn) {
            Add(middle, LeftOf(in), along);
            Add(middle, LeftOf(out), along);
        } else {
            Add(middle, LeftOf(in + out) / (1 + turn), along);
        }
    }

    // A half disc: before the line when `along` is 0, and after it when it is 1.
    void AddCap(Vec2 end, Vec2 direction, float along) {
        for (int step = 0; step <= kCapSteps; ++step) {
            const float angle = std::numbers::pi_v<float> / 2 * (along + static_cast<float>(step) / kCapSteps);
            Add(end - direction * HalfWidth(along) * std::cos(angle), LeftOf(direction) * std::sin(angle), along);
        }
    }

private:
    const LineRenderer& _line;
    Painter& _painter;
    float _feather; // The width of the soft edge.
    std::optional<std::array<Vertex, 4>> _last;
};

} // namespace

void LineRenderer::Paint(Painter& painter) {
    CollectPath();
    if (_path.size() < 2)
        return;
    const std::size_t last = _path.size() - 1;
    const auto segment = [&](std::size_t index) { return _path[index + 1] - _path[index]; };
    float length = 0;
    for (std::size_t index = 0; index < last; ++index)
        length += glm::length(segment(index));

    painter.SetTransform(Mat4(1));
    Ribbon ribbon(*this, painter);
    const Vec2 first = glm::normalize(segment(0));
    Vec2 in = loop ? glm::normalize(segment(last - 1)) : first;
    if (roundCaps && !loop)
        ribbon.AddCap(_path.front(), in, 0);
    float covered = 0;
    for (std::size_t index = 0; index < last; ++index) {
        const Vec2 out = glm::normalize(segment(index));
        ribbon.AddCorner(_path[index], std::exchange(in, out), out, covered / length);
        covered += glm::length(segment(index));
    }
    ribbon.AddCorner(_path.back(), in, loop ? first : in, 1);
    if (roundCaps && !loop)
        ribbon.AddCap(_path.back(), in, 1);
}

// The points in the world, without those that add no length or are not numbers.
void LineRenderer::CollectPath() {
    const Mat4 toWorld = useWorldSpace ? Mat4(1) : Transform().Matrix();
    const auto add = [this](Vec2 point) {
        if (std::isfinite(point.x + point.y) &&
            (_path.empty() || glm::distance(point, _path.back()) > kShortestSegment))
            _path.push_back(point);
    };
    _path.clear();
    for (const Vec3& position : positions)
        add(toWorld * Vec4(position, 1));
    if (loop && !_path.empty())
        add(_path.front());
}

} // namespace Engine
