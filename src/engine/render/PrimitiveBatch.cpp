/*
 * Projects each shape as it is added and stores it as finished quads in world coordinates, so that
 * Paint has only to sort and hand them over. Begin comes first, since it takes the lens without
 * which shapes are dropped. A shape is a range of _quads: Open notes its depth and where it
 * starts, the quads are appended, and Close counts them. Round shapes and lines take their soft
 * edges from one disc texture, and flat faces sample its solid middle, so all share that texture.
 */
#include "engine/render/PrimitiveBatch.h"

#include "engine/core/Service.h"
#include "engine/render/PerspectiveView.h"
#include "engine/render/Texture.h"

#include <numbers>

namespace Engine {
namespace {

constexpr float kRimStart = 0.7f;   // Of the disc's radius, where its edge begins to fade.
constexpr float kDiscReach = 1.15f; // The quad of a disc, to its radius: the fading rim lies half outside the shape.
constexpr int kRingPieces = 32;
constexpr int kTorusPieces = 24;
constexpr int kConePieces = 16;
// A shorter vector counts as having no direction, since it would be divided by its length.
constexpr float kShortest = 1e-6f;

// One texture for every shape: a disc whose middle is solid. Lines run across it, so that their edges are soft too,
// and filled shapes take its middle.
struct DiscTexture {
    DiscTexture() : texture(64, 64) {
        constexpr int kSide = 64;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // Takes the pixel's centre to the range -1 to 1: x = 0 gives 0.5 / 32 - 1, about
                // -0.98. The distance is then 1 at the disc's rim and more in the corners.
                const float distance = glm::length((Vec2(x, y) + 0.5f) * (2.0f / kSide) - 1.0f);
                // Alpha is 1 up to a distance of 0.7, 0.5 at 0.85 and 0 from 1 on.
                texture.SetPixel(x, y, Color::White().WithAlpha(1 - glm::smoothstep(kRimStart, 1.0f, distance)));
            }
        }
    }

    Texture texture;
};

const Texture& DiscPicture() {
    return Service<DiscTexture>().texture;
}

// The alpha here is 1, so a face shows its vertex colour unchanged, with hard edges.
constexpr Vec2 kSolid{0.5f, 0.5f};

Vertex At(Vec2 place, Vec2 uv, const Color& color) {
    return {place, uv, color};
}

// Two directions that lie across `normal`, each of length 1.
std::pair<Vec3, Vec3> Across(Vec3 normal) {
    // The callers turn away a normal without length, which could not be normalized.
    const Vec3 axis = glm::normalize(normal);
    // A helper nearly parallel to the axis would give a cross product close to zero. For the axis
    // (0, 1, 0) the helper is (1, 0, 0), which gives (0, 0, 1) and (1, 0, 0).
    const Vec3 helper = std::abs(axis.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    const Vec3 first = glm::normalize(glm::cross(helper, axis));
    return {first, glm::cross(axis, first)};
}

} // namespace

// Must be called before shapes are added: they are projected at once, with the lens, centre and
// scale that are set here.
void PrimitiveBatch::Begin(const PerspectiveView& view, float pixelsPerUnit) {
    _lens = view.Lens();
    _center = view.ToWorld(Vec2(0));
    _worldPerPicture = view.WorldPerPicture();
    // At 50 pixels to a unit a pixel is 0.02 units wide. Zero turns the least width of lines and
    // spheres off.
    _pixel = pixelsPerUnit > 0 ? 1 / pixelsPerUnit : 0;
    _quads.clear();
    _shapes.clear();
}

// From the lens's picture to the world. With the centre at (10, 5) and 2 world units to one of the
// picture, a place of (1, 0.5) becomes (12, 6) and a scale of 0.3 becomes 0.6. The depth is left
// as the lens gave it. Nothing comes back without a lens or for a point the lens cannot see.
std::optional<Perspective::Seen> PrimitiveBatch::Place(Vec3 point) const {
    auto seen = _lens ? _lens->See(point) : std::nullopt;
    if (seen) {
        seen->place = _center + seen->place * _worldPerPicture;
        seen->scale *= _worldPerPicture;
    }
    return seen;
}

// Starts a shape at the end of _quads. Shapes cannot nest, because Close works on the last one
// opened.
void PrimitiveBatch::Open(float depth) {
    _shapes.push_back({depth, static_cast<std::uint32_t>(_quads.size()), 0});
}

// With first at 10 and 13 quads stored, the count is 3. A shape that got no quads, such as a line
// behind the near plane, is removed again, so ShapeCount leaves it out.
void PrimitiveBatch::Close() {
    Shape& shape = _shapes.back();
    shape.count = static_cast<std::uint32_t>(_quads.size()) - shape.first;
    if (shape.count == 0)
        _shapes.pop_back();
}

void PrimitiveBatch::Sphere(Vec3 center, float radius, const Color& color) {
    const auto seen = Place(center);
    if (!seen || color.a <= 0 || radius <= 0)
        return;
    // Half the side of a square that always faces the viewer. The texture's alpha is one half at
    // 0.85 of the reach, and 0.85 * 1.15 is about 0.98, so the sphere looks as large as its
    // radius. The least value of one pixel keeps a distant sphere from vanishing.
    const float reach = std::max(radius * seen->scale * kDiscReach, _pixel);
    const Vec2 middle = seen->place;
    Open(seen->depth);
    _quads.push_back({At(middle + Vec2(-reach, reach), {0, 0}, color), At(middle + Vec2(reach, reach), {1, 0}, color),
                      At(middle + Vec2(-reach, -reach), {0, 1}, color),
                      At(middle + Vec2(reach, -reach), {1, 1}, color)});
    Close();
}

void PrimitiveBatch::Disc(Vec3 center, Vec3 normal, float radius, const Color& color) {
    if (color.a <= 0 || radius <= 0 || !_lens || glm::length(normal) < kShortest)
        return;
    const auto [first, second] = Across(normal);
    const float reach = radius * kDiscReach;
    std::array<Vec2, 4> places{}; // In the painter's Z order, matching the corners of the picture.
    const std::array<Vec2, 4> corners{Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, -1)};
    for (std::size_t index = 0; index < corners.size(); ++index) {
        // Each corner is projected on its own, which is what narrows a disc seen aslant.
        const auto seen = Place(center + (first * corners[index].x + second * corners[index].y) * reach);
        if (!seen)
            return;
        places[index] = seen->place;
    }
    // Opened only when all corners are seen, so that the returns above leave no open shape behind.
    Open(_lens->DepthOf(center));
    _quads.push_back({At(places[0], {0, 0}, color), At(places[1], {1, 0}, color), At(places[2], {0, 1}, color),
                      At(places[3], {1, 1}, color)});
    Close();
}

void PrimitiveBatch::Line(Vec3 from, Vec3 to, float thickness, const Color& color) {
    if (color.a <= 0 || thickness <= 0 || !_lens)
        return;
    // The whole line is sorted by the middle of its uncut length.
    Open((_lens->DepthOf(from) + _lens->DepthOf(to)) / 2);
    AddLine(from, to, thickness, color);
    Close();
}

// Needs a lens and an open shape, both of which its callers see to. It may add nothing; Close
// deals with that.
void PrimitiveBatch::AddLine(Vec3 from, Vec3 to, float thickness, const Color& color) {
    // Cut at the near plane what lies behind it.
    const float near = _lens->NearPlane();
    const float fromDepth = _lens->DepthOf(from);
    const float toDepth = _lens->DepthOf(to);
    if (fromDepth < near && toDepth < near)
        return;
    // With the near plane at 1 and depths of -1 and 3, the share is 2 / 4, so the start moves to
    // the middle, where the depth is 1. The divisor cannot be zero, as only one end lies before
    // the near plane.
    if (fromDepth < near)
        from = glm::mix(from, to, (near - fromDepth) / (toDepth - fromDepth));
    else if (toDepth < near)
        to = glm::mix(to, from, (near - toDepth) / (fromDepth - toDepth));
    const auto a = Place(from);
    const auto b = Place(to);
    if (!a || !b)
        return;
    const Vec2 along = b->place - a->place;
    // A line that points straight at the eye shrinks to a point and has no side to widen towards.
    if (glm::length(along) < kShortest)
        return;
    // The line's direction in the picture turned by a quarter, with length 1.
    const Vec2 side = Vec2(-along.y, along.x) / glm::length(along);
    // A rim fades on each side, so the ribbon is wider than the line by the part of the disc that fades.
    const auto edge = [&](const Perspective::Seen& end, float& alpha) {
        float half = thickness * end.scale / 2;
        // With a pixel of 0.02 and a width of 0.005, the line is drawn 0.02 wide at a quarter of
        // its alpha. Each end is judged alone, so a line can fade with distance. If _pixel is 0
        // this is never true, and nothing is divided by it.
        if (2 * half < _pixel) {
            alpha = 2 * half / _pixel;
            half = _pixel / 2;
        }
        // The divisor, 0.85, is where the texture's alpha is one half. Together the factors widen
        // the ribbon by 1.15 / 0.85, about 1.35.
        return side * half * kDiscReach / ((1 + kRimStart) / 2);
    };
    float fromAlpha = 1;
    float toAlpha = 1;
    const Vec2 fromSide = edge(*a, fromAlpha);
    const Vec2 toSide = edge(*b, toAlpha);
    const Color fromColor = color.WithAlpha(color.a * fromAlpha);
    const Color toColor = color.WithAlpha(color.a * toAlpha);
    // U stays at the disc's middle while v runs from 0 to 1 across the line, so the long edges are
    // soft and the ends are cut straight.
    _quads.push_back({At(a->place + fromSide, {0.5f, 0}, fromColor), At(b->place + toSide, {0.5f, 0}, toColor),
                      At(a->place - fromSide, {0.5f, 1}, fromColor), At(b->place - toSide, {0.5f, 1}, toColor)});
}

void PrimitiveBatch::Ring(Vec3 center, Vec3 normal, float radius, float thickness, const Color& color) {
    AddCircle(center, normal, radius, thickness, color, kRingPieces, false);
}

void PrimitiveBatch::Torus(Vec3 center, Vec3 axis, float radius, float thickness, const Color& color) {
    AddCircle(center, axis, radius, thickness, color, kTorusPieces, true);
}

// Draws a circle as straight pieces. Ring makes them one shape, sorted by its centre. Torus makes
// each piece a shape, so that its far half can be painted behind a thing in its middle and its
// near half in front.
void PrimitiveBatch::AddCircle(Vec3 center, Vec3 normal, float radius, float thickness, const Color& color, int pieces,
                               bool eachOnItsOwn) {
    if (color.a <= 0 || thickness <= 0 || radius <= 0 || !_lens || glm::length(normal) < kShortest)
        return;
    const auto [first, second] = Across(normal);
    // With 24 pieces each step is 15 degrees. The index equal to pieces is a full turn and closes
    // the circle.
    const auto point = [&](int index) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(pieces);
        return center + (first * std::cos(angle) + second * std::sin(angle)) * radius;
    };
    if (!eachOnItsOwn)
        Open(_lens->DepthOf(center));
    for (int index = 0; index < pieces; ++index) {
        const Vec3 from = point(index);
        const Vec3 to = point(index + 1);
        if (eachOnItsOwn)
            Open((_lens->DepthOf(from) + _lens->DepthOf(to)) / 2);
        AddLine(from, to, thickness, color);
        if (eachOnItsOwn)
            Close();
    }
    if (!eachOnItsOwn)
        Close();
}

void PrimitiveBatch::Cube(Vec3 center, const glm::quat& rotation, float side, const Color& color) {
    if (color.a <= 0 || side <= 0 || !_lens)
        return;
    const float half = side / 2;
    const auto corner = [&](float x, float y, float z) { return center + rotation * (Vec3(x, y, z) * half); };
    struct Face {
        Vec3 normal;
        Vec3 a, b, c, d; // Around the face.
    };
    // Corners are given in halves of the side: corner() multiplies them by half, then turns and
    // moves them.
    const std::array<Face, 6> faces{{
        {{1, 0, 0}, {1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}},
        {{-1, 0, 0}, {-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}},
        {{0, 1, 0}, {-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}},
        {{0, -1, 0}, {-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}},
        {{0, 0, 1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}},
        {{0, 0, -1}, {-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}},
    }};
    // One depth is enough for the whole cube, because the faces turned to the eye do not cover
    // each other.
    Open(_lens->DepthOf(center));
    for (const Face& face : faces) {
        const Vec3 middle = center + rotation * (face.normal * half);
        // Measured from the face's own middle, as the view is in perspective. For a side of 2 at
        // the origin and the eye at (5, 0, 0), the +x face gives 4 and is kept, while the +y face
        // gives -1 and is left out.
        if (glm::dot(rotation * face.normal, _lens->Eye() - middle) <= 0)
            continue; // Turned away, and hidden by the faces in front.
        AddFlat({corner(face.a.x, face.a.y, face.a.z), corner(face.b.x, face.b.y, face.b.z),
                 corner(face.c.x, face.c.y, face.c.z), corner(face.d.x, face.d.y, face.d.z)},
                color);
    }
    Close();
}

void PrimitiveBatch::Cone(Vec3 base, Vec3 direction, float radius, float length, const Color& color) {
    if (color.a <= 0 || radius <= 0 || !_lens || glm::length(direction) < kShortest)
        return;
    // The length is not checked: 0 gives a flat disc, and a negative one puts the tip on the other
    // side of the base.
    const Vec3 tip = base + glm::normalize(direction) * length;
    const auto [first, second] = Across(direction);
    const auto rim = [&](int index) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(kConePieces);
        return base + (first * std::cos(angle) + second * std::sin(angle)) * radius;
    };
    Open(_lens->DepthOf((base + tip) / 2.0f));
    // The base is a fan of triangles around its centre and the side a fan around the tip, both
    // over the same rim points, so they meet without a gap.
    for (int index = 0; index < kConePieces; ++index)
        AddFlat({base, rim(index), rim(index + 1)}, color);
    for (int index = 0; index < kConePieces; ++index)
        AddFlat({tip, rim(index), rim(index + 1)}, color);
    Close();
}

void PrimitiveBatch::Triangle(Vec3 a, Vec3 b, Vec3 c, const Color& color) {
    if (color.a <= 0 || !_lens)
        return;
    Open(_lens->DepthOf((a + b + c) / 3.0f));
    AddFlat({a, b, c}, color);
    Close();
}

// A triangle or a quad given around its edge. Left out whole if a corner is behind the eye.
void PrimitiveBatch::AddFlat(std::initializer_list<Vec3> corners, const Color& color) {
    std::array<Vec2, 4> places{};
    std::size_t count = 0;
    for (const Vec3& corner : corners) {
        const auto seen = Place(corner);
        if (!seen)
            return;
        places[count++] = seen->place;
    }
    // A triangle becomes a quad whose last two corners coincide, so its second half has no area.
    if (count == 3)
        places[3] = places[2];
    // The painter takes corners in Z order: the fourth around the edge is the third in that order.
    _quads.push_back({At(places[0], kSolid, color), At(places[1], kSolid, color), At(places[3], kSolid, color),
                      At(places[2], kSolid, color)});
}

// Sorts indices and leaves shapes and quads where they are, so the same picture can be painted
// again.
void PrimitiveBatch::Paint(Painter& painter) {
    _order.resize(_shapes.size());
    for (std::uint32_t index = 0; index < _order.size(); ++index)
        _order[index] = index;
    // Among shapes at one depth, the one added first is painted first.
    std::ranges::sort(_order, [this](std::uint32_t first, std::uint32_t second) {
        // Greater depth first. The index settles ties because this sort does not keep the order of
        // equals by itself.
        const float a = _shapes[first].depth;
        const float b = _shapes[second].depth;
        return a != b ? a > b : first < second;
    });
    // Place has already brought the quads into the world, so no transform may be applied to them.
    painter.SetTransform(Mat4(1));
    const Texture& disc = DiscPicture();
    for (const std::uint32_t index : _order) {
        const Shape& shape = _shapes[index];
        for (std::uint32_t quad = shape.first; quad < shape.first + shape.count; ++quad)
            painter.Draw(&disc, _quads[quad]);
    }
}

} // namespace Engine
