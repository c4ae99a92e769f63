/*
 * Finds the largest connected patch of solid pixels in an area, walks its border into a ring of
 * corners, and thins the ring. Silhouette does the search and the walk, and the walk relies on
 * starting from the pixel that the search returns. Cells and corners count from the area's top
 * left, with y downwards.
 */
#include "engine/render/Outline.h"

#include "engine/core/Math.h"

#include <algorithm>
#include <optional>
#include <span>

namespace Engine {
namespace {

using Cell = glm::ivec2;

// The corners of a one-pixel staircase at 45 degrees lie about 0.71 off the line through it, so
// such an edge comes out straight.
constexpr float kTolerance = 1.25f; // pixels

class Silhouette {
public:
    Silhouette(const Bitmap& bitmap, PixelRect area) : _bitmap(bitmap), _area(area) {}

    bool IsSolid(Cell cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < _area.width && cell.y < _area.height &&
               _bitmap.At(_area.x + cell.x, _area.y + cell.y).a >= 128;
    }

    // The first pixel, in reading order, of the shape with the most pixels.
    std::optional<Cell> LargestShape() const {
        std::vector<bool> seen(_bitmap.pixels.size());
        std::optional<Cell> largest;
        int mostPixels = 0;
        for (int y = 0; y < _area.height; ++y) {
            for (int x = 0; x < _area.width; ++x) {
                if (const int pixels = Flood({x, y}, seen); pixels > mostPixels) {
                    mostPixels = pixels;
                    largest = Cell(x, y);
                }
            }
        }
        return largest;
    }

    // Walks between the pixels with the shape on the left hand, and lists the corners turned.
    std::vector<Vec2> WalkAround(Cell start) const {
        std::vector<Vec2> corners{start};
        // The shape has no pixel above the start's row or to the left in it, so the start's left
        // side is border and the first step goes down it.
        Cell heading(0, 1);
        for (Cell at = start + heading; at != start; at += heading) {
            const Cell left(heading.y, -heading.x);
            // Each axis sums to 0 or -2, so the halving is exact: heading (0, 1) with side (1, 0)
            // gives the pixel at `at`, and side (-1, 0) the one to its left.
            const auto solidAhead = [&](Cell side) { return IsSolid(at + (heading + side - Cell(1)) / 2); };
            if (solidAhead(left) && !solidAhead(-left))
                continue;
            // Where solid pixels touch only at a corner, this turns left and stays on its own
            // shape, just as Flood does not join diagonals.
            heading = solidAhead(left) ? -left : left;
            corners.emplace_back(at);
        }
        return corners;
    }

private:
    int Flood(Cell from, std::vector<bool>& seen) const {
        int count = 0;
        std::vector<Cell> open;
        const auto visit = [&](Cell cell) {
            if (IsSolid(cell) && !seen[_bitmap.IndexOf(cell.x, cell.y)]) {
                // Marked when pushed, not when popped, or a pixel reached from two neighbours
                // could be counted twice.
                seen[_bitmap.IndexOf(cell.x, cell.y)] = true;
                open.push_back(cell);
                ++count;
            }
        };
        for (visit(from); !open.empty();) {
            const Cell cell = open.back();
            open.pop_back();
            for (const Cell& step : {Cell(1, 0), Cell(-1, 0), Cell(0, 1), Cell(0, -1)})
                visit(cell + step);
        }
        return count;
    }

    const Bitmap& _bitmap;
    PixelRect _area;
};

// Ramer-Douglas-Peucker. Keeps the first point of `path` and leaves out its last.
void Simplify(std::span<const Vec2> path, std::vector<Vec2>& kept) {
    const auto deviation = [&](Vec2 point) {
        return glm::distance(point, NearestOnSegment(point, path.front(), path.back()));
    };
    const auto farthest = std::ranges::max_element(path, {}, deviation);
    if (deviation(*farthest) <= kTolerance) {
        kept.push_back(path.front());
        return;
    }
    // The split point ends the first half, which leaves it out, and starts the second, which keeps
    // it, so it is listed once. The ends deviate by 0 and are never the split, so both halves are
    // shorter than the path.
    Simplify({path.begin(), farthest + 1}, kept);
    Simplify({farthest, path.end()}, kept);
}

} // namespace

std::vector<Vec2> TraceOutline(const Bitmap& bitmap, PixelRect area) {
    const Silhouette silhouette(bitmap, area);
    const std::optional<Cell> start = silhouette.LargestShape();
    if (!start)
        return {};
    std::vector<Vec2> corners = silhouette.WalkAround(*start);
    corners.emplace_back(*start);
    std::vector<Vec2> outline;
    Simplify(corners, outline);
    return outline;
}

} // namespace Engine
