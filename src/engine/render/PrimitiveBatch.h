// Collects the shapes of a three-dimensional scene for one picture of a PerspectiveView, and paints them flat, far to
// near, so that what is nearer covers what is behind it without a depth buffer. Each shape becomes a few quads of one
// texture, so a picture of thousands of shapes is one run for the device: spheres and discs are soft, lines, rings and
// tori are ribbons that keep their width towards the eye, and cubes, cones and triangles are filled.
// The caller owns the batch and keeps it from frame to frame, so that its storage is reused.
#pragma once

#include "engine/render/Painter.h"
#include "engine/render/Perspective.h"

#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace Engine {

class PerspectiveView;

class PrimitiveBatch {
public:
    /// Forgets the last picture's shapes. `pixelsPerUnit` is of the world, so that no line is drawn thinner than a
    /// pixel: one that would be is drawn a pixel wide and fainter instead.
    void Begin(const PerspectiveView& view, float pixelsPerUnit);

    // Sizes are in units of the space. A shape that is wholly transparent, or behind the eye, is left out.
    void Sphere(Vec3 center, float radius, const Color& color);
    /// A filled circle facing along `normal`, with the sphere's soft rim: seen aslant, it narrows.
    void Disc(Vec3 center, Vec3 normal, float radius, const Color& color);
    void Line(Vec3 from, Vec3 to, float thickness, const Color& color);
    /// A flat circle facing along `normal`.
    void Ring(Vec3 center, Vec3 normal, float radius, float thickness, const Color& color);
    /// A ring around `axis`, whose tube is `thickness` across; each piece of it is ordered on its own.
    void Torus(Vec3 center, Vec3 axis, float radius, float thickness, const Color& color);
    void Cube(Vec3 center, const glm::quat& rotation, float side, const Color& color);
    /// Its base is a disc at `base`, and its point lies `length` along `direction`.
    void Cone(Vec3 base, Vec3 direction, float radius, float length, const Color& color);
    void Triangle(Vec3 a, Vec3 b, Vec3 c, const Color& color);

    /// Draws into the world, far to near, and keeps the shapes until the next Begin.
    void Paint(Painter& painter);
    std::size_t ShapeCount() const { return _shapes.size(); }

private:
    using Quad = std::array<Vertex, 4>;

    struct Shape {
        float depth = 0;
        std::uint32_t first = 0; ///< Of the quads.
        std::uint32_t count = 0;
    };

    /// Where a point of the space lies in the world, with the depth and the world units to one unit of space there.
    std::optional<Perspective::Seen> Place(Vec3 point) const;
    void Open(float depth);
    void Close();
    void AddLine(Vec3 from, Vec3 to, float thickness, const Color& color);
    void AddCircle(Vec3 center, Vec3 normal, float radius, float thickness, const Color& color, int pieces,
                   bool eachOnItsOwn);
    void AddFlat(std::initializer_list<Vec3> corners, const Color& color);

    std::optional<Perspective> _lens;
    Vec2 _center{0};
    float _worldPerPicture = 1;
    float _pixel = 1; ///< In world units.
    std::vector<Quad> _quads;
    std::vector<Shape> _shapes;
    std::vector<std::uint32_t> _order;
};

} // namespace Engine
